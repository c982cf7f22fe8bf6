/*
 * Follows the application's focus and keeps a toolbar at the bottom of the window that holds the
 * focused text field. focusChanged drives it: a field is watched, gets the bar and is scrolled
 * into view, while other focus targets outside the bar take the bar away. The bar's buttons only
 * move or clear the focus, so their effects come back through focusChanged as well. m_field and
 * m_bar are the shared state, and one bar serves one window at a time.
 */
#include "platform/ui/overlays/KeyboardManager.h"

#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/View.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

namespace ui {
namespace {

const QColor kBarColor(240, 240, 242);
constexpr int kButtonWidth = 44;
constexpr int kDoneWidth = 64;

bool isField(const QWidget *w) {
    // Only the app's own screens have a keyboard bar: the toolkit's dialogs have their buttons,
    // also where one is drawn inside the app's window.
    if (!qobject_cast<const Window *>(w->window()))
        return false;
    for (const QWidget *at = w; at; at = at->parentWidget()) {
        if (qobject_cast<const QDialog *>(at))
            return false;
    }
    // Read-only editors do not count as fields, so they get no bar and the previous and next
    // buttons pass over them.
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return !e->isReadOnly();
    return false;
}

// isHidden does not report a widget that is out of sight only because an ancestor is hidden, so
// the parents are checked up to the window. isEnabled needs no such walk, since Qt disables
// children with their parent.
bool isShownIn(const QWidget *w, const QWidget *window) {
    for (const QWidget *p = w; p && p != window; p = p->parentWidget()) {
        if (p->isHidden())
            return false;
    }
    return w->isEnabled();
}

} // namespace

KeyboardManager &KeyboardManager::shared() {
    // Made on the first call, which must come after the QApplication exists, and owned by it.
    // Focus changes before that call go unnoticed.
    static KeyboardManager *manager = new KeyboardManager(qApp);
    return *manager;
}

KeyboardManager::KeyboardManager(QObject *parent)
    : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, &KeyboardManager::focusChanged);
}

void KeyboardManager::setDoneTitle(const QString &title) {
    // Kept for bars made later, as showBar builds a new one when the window changes; a bar that
    // already exists is updated below.
    m_doneTitle = title;
    if (m_bar) {
        if (auto *done = m_bar->findChild<Button *>(QStringLiteral("keyboardDone")))
            done->setTitle(title);
    }
}

// Turning it on again does not bring the bar back by itself; the next focus change does.
void KeyboardManager::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled)
        hideBar();
}

void KeyboardManager::hideBar() {
    if (!m_bar)
        return;
    // The bar is only hidden, so the same window can use it again. A height of 0 gives the window
    // back the space.
    m_bar->hide();
    if (auto *window = qobject_cast<Window *>(m_bar->window()))
        window->setKeyboardHeight(0);
}

void KeyboardManager::watch(QWidget *field) {
    if (m_field == field)
        return;
    // Only the current field carries the filter, so fields left earlier no longer report their
    // hiding.
    if (m_field)
        m_field->removeEventFilter(this);
    m_field = field;
    if (field)
        field->installEventFilter(this);
}

// A field hidden with its screen keeps the focus when nothing else in the window takes it: the
// bar goes with the field, and so does the focus.
bool KeyboardManager::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_field && event->type() == QEvent::Hide) {
        // watch(nullptr) empties m_field, so the pointer is copied first. Clearing the focus comes
        // last and leads to focusChanged, which then finds nothing left to undo.
        QWidget *field = m_field;
        watch(nullptr);
        hideBar();
        if (field->hasFocus())
            field->clearFocus();
    }
    return QObject::eventFilter(watched, event);
}

QList<QWidget *> KeyboardManager::fieldsOf(QWidget *window) const {
    QList<QWidget *> out;
    const auto all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (isField(w) && isShownIn(w, window) && w != m_bar)
            out.append(w);
    }
    // Positions are compared in window coordinates because the fields may have different parents.
    // Fields at (200, 50), (10, 50) and (10, 20) come out as (10, 20), (10, 50), (200, 50); a
    // difference of one pixel in y already makes another row.
    std::stable_sort(out.begin(), out.end(), [window](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(window, QPoint(0, 0));
        const QPoint pb = b->mapTo(window, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return out;
}

void KeyboardManager::focusChanged(QWidget *, QWidget *now) {
    if (!m_enabled)
        return;
    if (!now || !isField(now)) {
        // Focus moving onto the bar's own buttons keeps the field.
        if (m_bar && now && m_bar->isAncestorOf(now))
            return;
        watch(nullptr);
        hideBar();
        return;
    }
    watch(now);
    // The bar must be in place before keepVisible, which reads its top edge to find where the
    // visible area ends.
    showBar(now);
    keepVisible(now);
}

void KeyboardManager::showBar(QWidget *field) {
    QWidget *window = field->window();
    // The bar is a child of one window, so a field in another window needs a new bar there.
    if (!m_bar || m_bar->window() != window) {
        delete m_bar.data();
        m_bar = new View(window);
        m_bar->setObjectName(QStringLiteral("keyboardToolbar"));
        m_bar->setBackgroundColor(kBarColor);
        m_bar->setTapHandler([] {});
        struct Spec {
            const char *name;
            QString title;
            void (KeyboardManager::*action)();
        } specs[] = {{"keyboardPrevious", QStringLiteral("‹"), &KeyboardManager::goPrevious},
                     {"keyboardNext", QStringLiteral("›"), &KeyboardManager::goNext},
                     {"keyboardDone", m_doneTitle, &KeyboardManager::done}};
        for (const Spec &s : specs) {
            auto *b = new Button(m_bar);
            b->setObjectName(QString::fromLatin1(s.name));
            b->setTitle(s.title);
            b->setTitleColor(Color::tint());
            b->setTitleColor(Color::faintGlyph(), Button::Disabled);
            b->setTitleFont(Font::system(s.action == &KeyboardManager::done ? 16 : 24));
            // A tap on a button must not take the focus from the field, since step and done act on
            // that field.
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &Button::clicked, this, s.action);
        }
    }
    const int w = window->width();
    m_bar->setGeometry(0, window->height() - kToolbarHeight, w, kToolbarHeight);
    auto *prev = m_bar->findChild<Button *>(QStringLiteral("keyboardPrevious"));
    auto *next = m_bar->findChild<Button *>(QStringLiteral("keyboardNext"));
    auto *doneButton = m_bar->findChild<Button *>(QStringLiteral("keyboardDone"));
    prev->setGeometry(0, 0, kButtonWidth, kToolbarHeight);
    next->setGeometry(kButtonWidth, 0, kButtonWidth, kToolbarHeight);
    doneButton->setGeometry(w - kDoneWidth, 0, kDoneWidth, kToolbarHeight);
    const QList<QWidget *> fields = fieldsOf(window);
    const qsizetype index = fields.indexOf(field);
    // Of three fields, the first has only next and the last only previous. An index of -1, for a
    // field that is not in the list, disables both.
    prev->setEnabled(index > 0);
    next->setEnabled(index >= 0 && index + 1 < fields.size());
    m_bar->show();
    m_bar->raise();
    if (auto *appWindow = qobject_cast<Window *>(window))
        appWindow->setKeyboardHeight(kToolbarHeight);
}

void KeyboardManager::keepVisible(QWidget *field) {
    QWidget *window = field->window();
    QAbstractScrollArea *area = nullptr;
    for (QWidget *p = field->parentWidget(); p; p = p->parentWidget()) {
        if (auto *a = qobject_cast<QAbstractScrollArea *>(p); a && a != field) {
            // A plain text edit is a scroll area itself, but the search is for one that can move
            // the whole field, so it goes on to the next parent.
            if (!qobject_cast<QPlainTextEdit *>(a)) {
                area = a;
                break;
            }
        }
    }
    if (!area)
        return;
    const QWidget *viewport = area->viewport();
    int visibleBottom = viewport->mapTo(window, QPoint(0, viewport->height())).y();
    // The bar is a direct child of the window, so its y is already in window coordinates.
    if (m_bar && m_bar->isVisible())
        visibleBottom = qMin(visibleBottom, m_bar->y());
    const int fieldBottom = field->mapTo(window, QPoint(0, field->height())).y();
    // With the bar's top at 600 and the field's bottom at 620, the overflow is 620 + 10 - 600 =
    // 30, and the area scrolls down by 30. Zero or less leaves the position alone.
    const int overflow = fieldBottom + kDistanceFromBottom - visibleBottom;
    if (overflow > 0) {
        QScrollBar *bar = area->verticalScrollBar();
        // The scroll bar limits the value to its range, so near the end of the content it may move
        // less.
        bar->setValue(bar->value() + overflow);
    }
}

void KeyboardManager::step(int delta) {
    if (!m_field)
        return;
    const QList<QWidget *> fields = fieldsOf(m_field->window());
    const qsizetype index = fields.indexOf(m_field);
    const qsizetype target = index + delta;
    // There is no wrapping at either end, and nothing happens if the current field is no longer
    // shown or enabled.
    if (index < 0 || target < 0 || target >= fields.size())
        return;
    fields.at(target)->setFocus(Qt::TabFocusReason);
}

void KeyboardManager::goPrevious() {
    step(-1);
}

void KeyboardManager::goNext() {
    step(1);
}

void KeyboardManager::done() {
    // Losing the focus leads to focusChanged, which hides the bar.
    if (m_field)
        m_field->clearFocus();
}

} // namespace ui
