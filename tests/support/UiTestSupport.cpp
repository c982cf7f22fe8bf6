/*
 * Drives real widgets with mouse and key events and puts into words what a picture of them would
 * show cut off. A mouse gesture shows the top-level window if needed, lets the queued events run,
 * and only then goes to the window's native handle, so Qt picks the widget that receives it. The
 * text checks share one measuring function, whose empty result means the text fits. ManualClock
 * stands in as the current ui::Clock while it lives and runs callbacks only inside advance. The
 * screen fixture saves its failure picture before its window is destroyed.
 */
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

#include "platform/ui/core/Animator.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/TextView.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

namespace testsupport {
namespace {

QWindow *handleOf(QWidget *window) {
    QWidget *top = window->window();
    if (!top->isVisible())
        top->show();
    return top->windowHandle();
}

// The first matching type decides. A widget of another type gives a null string, which compares
// equal to an empty search text in findByText.
QString textOf(const QWidget *w) {
    if (auto *l = qobject_cast<const ui::Label *>(w))
        return l->text();
    if (auto *b = qobject_cast<const ui::Button *>(w))
        return b->currentTitle();
    if (auto *f = qobject_cast<const ui::TextField *>(w))
        return f->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    return {};
}

// Asks only for views hidden in their own right, from `w` up to but not including `root`, so a
// tree whose window is not on screen can still be searched.
bool shown(QWidget *w, QWidget *root) {
    for (QWidget *p = w; p && p != root; p = p->parentWidget()) {
        if (p->isHidden())
            return false;
    }
    return true;
}

// Why the view's own text does not fit it, or an empty text.
QString textCut(const QWidget *w) {
    if (auto *l = qobject_cast<const ui::Label *>(w)) {
        if (l->text().isEmpty())
            return {};
        const QFontMetricsF fm(l->shownFont());
        // The ink of the glyphs, not the font's line height: labels are often set exactly to
        // the font's size.
        const qreal ink = fm.tightBoundingRect(l->text()).height();
        // The half pixel in width and the whole one in height absorb rounding between font metrics
        // and the label's integer size.
        if (l->numberOfLines() == 1) {
            if (fm.horizontalAdvance(l->text()) > l->width() + 0.5)
                return QStringLiteral("is %1 wide in a label of %2")
                    .arg(fm.horizontalAdvance(l->text()))
                    .arg(l->width());
            if (ink > l->height() + 1)
                return QStringLiteral("is %1 high in a label of %2").arg(ink).arg(l->height());
            return {};
        }
        // The height of 1e6 leaves wrapping limited by width alone, and qMax keeps the rectangle
        // valid for a label of no width.
        const QRectF all = fm.boundingRect(QRectF(0, 0, qMax(1, l->width()), 1e6),
                                           Qt::TextWordWrap | Qt::TextWrapAnywhere, l->text());
        const int lines = qRound(all.height() / fm.lineSpacing());
        // A limit of 0 or less counts as unlimited here; such a label can fail only by its height
        // below.
        if (l->numberOfLines() > 1 && lines > l->numberOfLines())
            return QStringLiteral("takes %1 lines of %2").arg(lines).arg(l->numberOfLines());
        // All lines but the last take full line spacing and the last only its ink. With spacing
        // 20, ink 14 and 3 lines that is 2 * 20 + 14 = 54, so a label 53 high passes and one 52
        // high is reported.
        const qreal needed =
            (qMin(lines, l->numberOfLines() > 0 ? l->numberOfLines() : lines) - 1) *
                fm.lineSpacing() +
            ink;
        if (needed > l->height() + 1)
            return QStringLiteral("needs %1 high in a label of %2").arg(needed).arg(l->height());
        return {};
    }
    if (auto *b = qobject_cast<const ui::Button *>(w)) {
        if (b->currentTitle().isEmpty())
            return {};
        // The title is elided to its room, and drawn centred in it.
        const qreal advance =
            QFontMetricsF(b->currentTitleFont()).horizontalAdvance(b->currentTitle());
        const QRectF room = b->titleRect();
        if (advance > room.width() + 0.5)
            return QStringLiteral("is %1 wide in a title room of %2")
                .arg(advance)
                .arg(room.width());
        // A point over the edge is the glyphs' own side bearing, not ink.
        const qreal left = room.center().x() - advance / 2;
        // The room can itself reach past the button, so fitting the room is not enough. A title 80
        // wide in a room centred at x 50 runs from 10 to 90: a button 89 wide passes, one 88 wide
        // is reported.
        if (left < -1 || left + advance > b->width() + 1)
            return QStringLiteral("lies outside its button (%1 to %2 of %3)")
                .arg(left)
                .arg(left + advance)
                .arg(b->width());
        return {};
    }
    return {};
}

// A finger lands only after the loop has delivered what is already queued (the deferred
// layout of views just shown among it); injected events skip that queue, so let it run first.
void settle() {
    QCoreApplication::processEvents();
}

void clickAt(QWidget *top, const QPoint &pos) {
    QTest::mouseClick(handleOf(top), Qt::LeftButton, Qt::NoModifier, pos);
    QCoreApplication::processEvents();
}

} // namespace

void tapAt(QWidget *window, const QPoint &pos) {
    QWidget *top = window->window();
    // Showing the window comes before settle(), so that the events the showing queues are
    // delivered before the click.
    handleOf(top);
    settle();
    clickAt(top, pos);
}

void tap(QWidget *view) {
    if (!view) {
        ADD_FAILURE() << "tap: no view to tap";
        return;
    }
    // The queued events run by settle() may delete the view; the guard turns null then, and the
    // raw pointer must not be used.
    QPointer<QWidget> guard(view);
    // Where the view is once the queue has run, with nothing run in between.
    QWidget *top = view->window();
    handleOf(top);
    settle();
    if (!guard) {
        ADD_FAILURE() << "tap: the view went away before the touch";
        return;
    }
    // The centre is mapped after settle(), because a deferred layout may have moved or resized the
    // view.
    clickAt(top, view->mapTo(top, view->rect().center()));
}

void drag(QWidget *window, const QPoint &from, const QPoint &to) {
    QWindow *handle = handleOf(window);
    settle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 5;
    // Five even moves, the last exactly on `to`: from y 0 to y 100 they land on 20, 40, 60, 80 and
    // 100.
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(handle, from + (to - from) * i / steps);
    // The finger rests a moment before it lifts (the events' own clock moves on): a drag, not a
    // flick, however late the events are handled.
    constexpr int kRestMs = 200;
    // Moves only the time stamp QTest gives its next mouse event; the test itself does not sleep.
    QTest::lastMouseTimestamp += kRestMs;
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();
}

void typeInto(QWidget *field, const QString &text) {
    QWidget *target = field;
    // The two ui fields wrap an inner editor, which is what must hold the focus and get the keys;
    // another widget is typed into directly.
    if (auto *f = qobject_cast<ui::TextField *>(field))
        target = f->lineEdit();
    else if (auto *t = qobject_cast<ui::TextView *>(field))
        target = t->editor();
    handleOf(target);
    target->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(target, text);
    QCoreApplication::processEvents();
}

QWidget *findByName(QWidget *root, const QString &name) {
    const auto all = root->findChildren<QWidget *>(name);
    for (QWidget *w : all) {
        if (shown(w, root))
            return w;
    }
    // With no shown match the first hidden one is returned, so a result that is not null does not
    // prove the view is visible. `root` itself is not searched.
    return all.isEmpty() ? nullptr : all.first();
}

QWidget *findByText(QWidget *root, const QString &text) {
    const auto all = root->findChildren<QWidget *>();
    QWidget *hidden = nullptr;
    for (QWidget *w : all) {
        if (textOf(w) != text)
            continue;
        if (shown(w, root))
            return w;
        if (!hidden)
            hidden = w;
    }
    // As in findByName, a hidden match is the fallback and null means that no view has the text.
    return hidden;
}

bool waitForAnimations(int timeoutMs) {
    const bool done = waitUntil([] { return ui::Animator::runningCount() == 0; }, timeoutMs);
    // A screen still moving is a failure wherever it was waited for, so no caller drops it.
    EXPECT_TRUE(done) << ui::Animator::runningCount() << " animations still running after "
                      << timeoutMs << " ms";
    // Delivers what the last animation steps queued, so callers see the settled state. The failed
    // expectation does not stop the test; the caller goes on with false.
    QCoreApplication::processEvents();
    return done;
}

QString notShownWhole(const QWidget *view) {
    if (!view)
        return QStringLiteral("no view");
    const QWidget *window = view->window();
    if (!view->isVisibleTo(window) || !window->isVisible())
        return QStringLiteral("hidden");
    if (view->width() <= 0 || view->height() <= 0)
        return QStringLiteral("empty (%1 x %2)").arg(view->width()).arg(view->height());
    // Every view around it clips what it draws.
    QRect r = view->rect();
    // `r` starts in the view's own coordinates and each step moves it into the parent's. A view 50
    // wide at x 70 in a parent 100 wide ends at 120 and is reported there, so the innermost view
    // that cuts it is named. For the window itself the loop does not run.
    for (const QWidget *w = view; w != window; w = w->parentWidget()) {
        r.translate(w->pos());
        const QWidget *around = w->parentWidget();
        if (!around->rect().contains(r))
            return QStringLiteral("cut off by %1 %2 (%3,%4 %5 x %6 of %7 x %8)")
                .arg(QString::fromLatin1(around->metaObject()->className()), around->objectName())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(around->width())
                .arg(around->height());
    }
    const QString cut = textCut(view);
    return cut.isEmpty() ? QString() : QStringLiteral("its text \"%1\" %2").arg(textOf(view), cut);
}

QStringList clippedTexts(const QWidget *root, const QList<const QWidget *> &except) {
    QStringList out;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        // Visibility is judged relative to `root`, and `except` matches the exact widget, not its
        // children.
        if (!w->isVisibleTo(root) || except.contains(w))
            continue;
        const QString cut = textCut(w);
        if (!cut.isEmpty())
            out << QStringLiteral("%1 \"%2\" %3")
                       .arg(w->objectName().isEmpty()
                                ? QString::fromLatin1(w->metaObject()->className())
                                : w->objectName(),
                            textOf(w), cut);
    }
    return out;
}

void releasePending() {
    // processEvents() does not by itself run deleteLater() deletions posted at the same loop
    // level, so they are sent explicitly; the null receiver means every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString renderToPng(QWidget *widget, const QString &name) {
    QString dir = qEnvironmentVariable("BREVAN_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/brevan-test-artifacts");
    QDir().mkpath(dir);
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

ManualClock::ManualClock() {
    ui::Clock::setCurrent(this);
}

ManualClock::~ManualClock() {
    // Sets no clock instead of the one current before, so the lifetimes of two manual clocks
    // should not overlap.
    ui::Clock::setCurrent(nullptr);
}

void ManualClock::schedule(int ms, QObject *context, std::function<void()> fn) {
    // Due times count from the manual time. Inside a callback that is the callback's own due time,
    // and a delay of 0 still waits for advance().
    m_entries.push_back({m_now + ms, context, std::move(fn)});
}

void ManualClock::advance(int ms) {
    const qint64 end = m_now + ms;
    for (;;) {
        auto next = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            // The strict comparison lets entries due at the same time run in the order they were
            // scheduled.
            if (it->due <= end && (next == m_entries.end() || it->due < next->due))
                next = it;
        }
        if (next == m_entries.end())
            break;
        // The entry is taken out before it runs, since its callback may call schedule() and
        // reallocate the vector, leaving `next` dangling.
        Entry e = std::move(*next);
        m_entries.erase(next);
        // Time stops at each due time, so chained timers keep their rhythm: advance(100) from 0
        // with a callback that reschedules itself every 30 ms runs it at 30, 60 and 90 and leaves
        // the one due at 120.
        m_now = e.due;
        // An entry whose context was destroyed, or was null from the start, is dropped without
        // running.
        if (e.context)
            e.fn();
    }
    m_now = end;
}

void ScreenTest::SetUp() {
    window = std::make_unique<ui::Window>();
    window->makeKeyAndVisible();
}

void saveFailureScreenshot(QWidget *window) {
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info. The result holds the failures so far, so this
    // must come after the checks and while the window still exists.
    if (!window || !info || !info->result()->Failed())
        return;
    renderToPng(window, QStringLiteral("failed-%1-%2")
                            .arg(QString::fromLatin1(info->test_suite_name()),
                                 QString::fromLatin1(info->name())));
}

QString hudText(const QWidget *view) {
    const ui::Hud *hud = ui::Hud::forView(view);
    return hud ? hud->text() : QString();
}

QString shownHudText(const QWidget *view) {
    const ui::Hud *hud = ui::Hud::forView(view);
    // A HUD that is fading out counts as gone here, while hudText still gives its text.
    return hud && !hud->isHiding() ? hud->text() : QString();
}

QStringList actionTitles(const ui::AlertController *alert) {
    QStringList titles;
    for (const ui::AlertAction &action : alert->actions())
        titles << action.title;
    return titles;
}

void tapAction(ui::AlertController *alert, const QString &title) {
    if (!alert) {
        ADD_FAILURE() << "no alert for " << title.toStdString();
        return;
    }
    // The position in actions() is also the index buttonForAction takes; of two equal titles the
    // first is tapped.
    const int index = int(actionTitles(alert).indexOf(title));
    if (index < 0) {
        ADD_FAILURE() << "no alert action " << title.toStdString();
        return;
    }
    // The alert must have stopped moving before its button's position is taken. The second wait
    // lets whatever the action started finish.
    waitForAnimations();
    tap(alert->buttonForAction(index));
    waitForAnimations();
}

void ScreenTest::TearDown() {
    saveFailureScreenshot(window.get());
    window.reset();
    // Objects released with the window are deleted now, so they do not live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport
