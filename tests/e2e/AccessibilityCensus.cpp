/*
 * Compares what a window shows with what Qt's accessibility tree reaches, and records the
 * differences as failures. Walk descends the tree from the window once, mapping objects to their
 * interfaces and noting problems of items that have no object. inspect() then goes through the
 * widgets the user can reach, lets kindOf() decide which count as text or control, and looks each
 * of those up in the map. A widget found there needs a role and a name; one not found needs an
 * ancestor that speaks for it. Failures add up over calls to inspect().
 */
#include "AccessibilityCensus.h"

#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/ReusableCell.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/Switch.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/TextView.h"
#include "support/UiCovering.h"

#include <QAccessible>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

namespace {

// The window is level 0 and level 60 is still visited; anything deeper is cut off, which bounds
// the recursion in Walk::visit.
constexpr int kDeepest = 60; // levels of the tree walked

// Inside the window's picture: shown, with its centre inside every view around it.
bool onScreen(const QWidget *w) {
    if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
        return false;
    // The centre is kept in the coordinates of `at` and shifted by its position on each step up. A
    // view 20 high at y 95 in a parent 100 high has its centre at 9 + 95 = 104, outside the
    // parent, so it counts as scrolled or clipped away.
    QPoint centre = w->rect().center();
    for (const QWidget *at = w; at; at = at->parentWidget()) {
        if (!at->rect().contains(centre))
            return false;
        // A window's position is on the desktop and not inside a parent view, so the climb ends
        // here.
        if (at->isWindow())
            break;
        centre += at->pos();
    }
    return true;
}

// What a user sees or taps: the text it shows, or "control" with an empty text.
enum class Kind { None, Text, Control };

// The order of the casts decides the result. A label with text is Text even if it takes taps, and
// only an empty one is judged by its tap handler. A button is a Control even without a title. For
// other controls `text` is left as the caller passed it.
Kind kindOf(const QWidget *w, QString *text) {
    if (auto *label = qobject_cast<const ui::Label *>(w)) {
        *text = label->text().simplified();
        if (!text->isEmpty())
            return Kind::Text;
        return label->hasTapHandler() ? Kind::Control : Kind::None;
    }
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        *text = label->text().simplified();
        return text->isEmpty() ? Kind::None : Kind::Text;
    }
    if (auto *button = qobject_cast<const ui::Button *>(w)) {
        *text = button->currentTitle().simplified();
        return Kind::Control;
    }
    // A tab bar's controls are its tabs, which the walk looks at as items.
    if (qobject_cast<const ui::TabBar *>(w))
        return Kind::None;
    if (qobject_cast<const ui::ReusableCell *>(w) || qobject_cast<const ui::Switch *>(w))
        return Kind::Control;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return Kind::Control;
    auto *view = qobject_cast<const ui::View *>(w);
    // A view with a tap handler but with interaction switched off takes no taps, so it is not
    // expected in the tree.
    if (view && view->hasTapHandler() && view->isUserInteractionEnabled())
        return Kind::Control;
    return Kind::None;
}

// The views the user can reach: those of the top presentation level (a presented screen is
// modal) and what lies above it, else the whole window.
QList<QWidget *> shownTo(QWidget *window) {
    auto *w = qobject_cast<ui::Window *>(window);
    ui::ViewController *top = w ? w->topLevelViewController() : nullptr;
    if (!top || top == w->rootViewController())
        return window->findChildren<QWidget *>();
    // Climbs from the presented screen's view to the direct child of the window that holds it,
    // since stacking is compared among the window's own children.
    const QWidget *level = top->view();
    while (level && level->parentWidget() != window)
        level = level->parentWidget();
    QList<QWidget *> views;
    bool above = false;
    // Qt keeps sibling widgets in stacking order, bottom first, so the level found and the
    // children after it are what lies on top. Each view is added itself because findChildren
    // returns only descendants.
    for (QObject *child : window->children()) {
        above = above || child == level;
        auto *view = qobject_cast<QWidget *>(child);
        if (above && view)
            views << view << view->findChildren<QWidget *>();
    }
    return views;
}

// Objects without an action interface offer no actions at all, which counts as no press.
bool hasPress(QAccessibleInterface *iface) {
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Client is the role Qt gives a plain widget that nobody described, so it counts as no role here.
// A name made only of spaces counts as empty.
bool spoken(QAccessibleInterface *iface) {
    const QAccessible::Role role = iface->role();
    return role != QAccessible::NoRole && role != QAccessible::Client &&
           !iface->text(QAccessible::Name).trimmed().isEmpty();
}

// The whole descent happens in the constructor. The interfaces belong to Qt and live no longer
// than their objects, so a Walk is meant for use at once, while the window's widgets are
// unchanged.
class Walk {
public:
    explicit Walk(QWidget *window) { visit(QAccessible::queryAccessibleInterface(window), 0); }

    QHash<const QObject *, QAccessibleInterface *> reached;
    QStringList problems; // of objects without widgets (tabs, pages)

private:
    void visit(QAccessibleInterface *iface, int depth) {
        // An invisible object hides its whole subtree from the walk, and `seen` stops an interface
        // reached by two routes from being visited twice.
        if (!iface || depth > kDeepest || seen.contains(iface) || iface->state().invisible)
            return;
        seen.insert(iface);
        // Objects are only noted here, since inspect() judges the widgets among them. An item
        // without an object never shows up in that widget loop, so its role and name are checked
        // on the spot; its index reads -1 if it has no parent.
        if (iface->object())
            reached.insert(iface->object(), iface);
        else if (!spoken(iface))
            problems << QStringLiteral("item %1 of %2 has no role or no name")
                            .arg(iface->parent() ? iface->parent()->indexOfChild(iface) : -1)
                            .arg(iface->parent() && iface->parent()->object()
                                     ? testsupport::pathOf(
                                           qobject_cast<QWidget *>(iface->parent()->object()))
                                     : QString());
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            // Going up from such a child would lead somewhere other than where the walk came down.
            // It is reported and still visited.
            if (child && child->parent() != iface && child->object())
                problems << QStringLiteral("%1 does not name its parent")
                                .arg(testsupport::pathOf(qobject_cast<QWidget *>(child->object())));
            visit(child, depth + 1);
        }
    }
    QSet<QAccessibleInterface *> seen;
};

} // namespace

void AccessibilityCensus::inspect(const QString &screen, QWidget *window) {
    const Walk walk(window);
    // Inspecting the same screen again adds no repeated lines, as a line already stored is
    // skipped.
    const auto fail = [&](const QString &where, const QString &problem) {
        const QString line = QStringLiteral("%1 | %2 | %3").arg(screen, where, problem);
        if (!m_failures.contains(line))
            m_failures << line;
    };
    for (const QString &problem : walk.problems)
        fail(QString(), problem);
    for (QWidget *w : shownTo(window)) {
        QString text;
        const Kind kind = kindOf(w, &text);
        if (kind == Kind::None || !onScreen(w))
            continue;
        const QString what =
            kind == Kind::Text
                ? QStringLiteral("the text \"%1\"").arg(text.left(40))
                : QStringLiteral("a %1").arg(QString::fromLatin1(w->metaObject()->className()));
        // Null when the walk never reached the widget, which leads to the search for a speaking
        // ancestor below.
        QAccessibleInterface *iface = walk.reached.value(w);
        // A box that the toolkit says a tap does nothing on (it keeps taps from the screen
        // below) is no control.
        if (kind == Kind::Control && iface && qobject_cast<ui::View *>(w) &&
            !qobject_cast<ui::Button *>(w) && !qobject_cast<ui::ReusableCell *>(w) &&
            !qobject_cast<ui::Switch *>(w) && !hasPress(iface))
            continue;
        // At most one problem is recorded per widget: a missing role hides a missing name until
        // the role is there.
        if (iface) {
            if (iface->role() == QAccessible::NoRole || iface->role() == QAccessible::Client)
                fail(testsupport::pathOf(w), what + QStringLiteral(" has no role"));
            else if (iface->text(QAccessible::Name).trimmed().isEmpty())
                fail(testsupport::pathOf(w), what + QStringLiteral(" has no name"));
            continue;
        }
        // Spoken for by the nearest ancestor reached, which keeps its insides to itself.
        QAccessibleInterface *speaker = nullptr;
        // The search ends at the first ancestor reached, named or not. A nameless one is a failure
        // even if a named one lies further up.
        for (QWidget *at = w->parentWidget(); at && !speaker; at = at->parentWidget())
            speaker = walk.reached.value(at);
        if (!speaker || !spoken(speaker))
            fail(testsupport::pathOf(w), what + QStringLiteral(" is not reachable"));
    }
}
