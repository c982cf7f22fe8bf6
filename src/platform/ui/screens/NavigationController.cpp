/*
 * Keeps a stack of screens in m_stack and shows the top one under a navigation bar. A push or pop
 * first completes any running transition, changes the stack, lets an enclosing tab bar controller
 * adjust its bar, and then hands both screens to runTransition. That stores the closing work in
 * m_finish, which finishTransitionNow runs when the slide ends or when another push or pop cuts it
 * short. m_generation tells which slide is current, so late steps of an older one do nothing. An
 * application-wide event filter turns a drag from the left edge into a pop.
 */
#include "platform/ui/screens/NavigationController.h"

#include "platform/ui/core/Animator.h"
#include "platform/ui/core/InteractionGate.h"
#include "platform/ui/core/ReleasePressOutside.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/core/UiLog.h"
#include "platform/ui/screens/NavigationBar.h"
#include "platform/ui/screens/NavigationControllerDelegate.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/views/ContainerView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace ui {

// Watches presses that start at the left edge of a navigation controller's view. It listens
// at the window, before any view: a web page or a button at the edge takes the press for
// itself and would never pass it up to the window's widget.
class SwipeBackTracker : public QObject {
public:
    // The controller is the parent, so the tracker is deleted with it, and Qt drops the filter at
    // that point.
    explicit SwipeBackTracker(NavigationController *nav)
        : QObject(nav)
        , m_nav(nav) {
        qApp->installEventFilter(this);
    }

    // Follows one press from the edge to its release. A press at x 12 is tracked, as 12 is below
    // 20; a release at x 75 lies 63 further right, which reaches 60 and asks handleSwipe for a
    // pop. Vertical travel is not weighed. A release that pops nothing goes on to the view that
    // took the press.
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto type = event->type();
        if (m_cancelling ||
            (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease))
            return false;
        if (!watched->isWindowType() || !m_nav->isViewLoaded() || !m_nav->view()->isVisible())
            return false;
        QWidget *top = m_nav->view()->window();
        // The filter hears the events of the whole application, so one from another window has to
        // be dropped before its position is mapped into this view.
        if (top->windowHandle() != watched)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        // Window coordinates, not global ones: a scroll view that takes a drag cancels the
        // press with a release far outside the window, which must end the swipe too.
        const QPoint inWindow = me->position().toPoint();
        const QPoint local = m_nav->view()->mapFrom(top, inWindow);
        if (type == QEvent::MouseButtonPress) {
            m_tracking = m_nav->view()->rect().contains(local) &&
                         local.x() < m_nav->kSwipeEdgeWidth && isFront(top, inWindow);
            m_start = local;
        } else if (m_tracking) {
            m_tracking = false;
            if (local.x() - m_start.x() >= m_nav->kSwipeMinDistance && m_nav->handleSwipe()) {
                cancelPress(static_cast<QWindow *>(watched), me->globalPosition());
                return true;
            }
        }
        return false;
    }

private:
    // Only a press that lands inside this controller's view counts (not one on a cover).
    bool isFront(QWidget *top, const QPoint &inWindow) const {
        // For a widget on a cover, the climb runs out of parents without meeting this view.
        for (QWidget *w = top->childAt(inWindow); w; w = w->parentWidget()) {
            if (w == m_nav->view())
                return true;
        }
        return false;
    }

    // The view that took the press hears its release far outside itself, so a swipe that pops
    // taps nothing on its way.
    void cancelPress(QWindow *window, const QPointF &global) {
        // While this is set, eventFilter passes events on untouched, so the release sent from here
        // is not judged as part of a swipe.
        m_cancelling = true;
        releasePressOutside(window, global);
        m_cancelling = false;
    }

    NavigationController *m_nav;
    bool m_tracking = false;
    bool m_cancelling = false;
    QPoint m_start;
};

NavigationController::NavigationController(ViewController *root, QObject *parent)
    : ViewController(parent) {
    new SwipeBackTracker(this);
    if (root) {
        addChildViewController(root);
        m_stack.append(root);
    }
}

NavigationController::~NavigationController() = default;

QList<ViewController *> NavigationController::viewControllers() const {
    return m_stack;
}

ViewController *NavigationController::topViewController() const {
    return m_stack.isEmpty() ? nullptr : m_stack.last();
}

ViewController *NavigationController::visibleViewController() const {
    if (ViewController *presented = presentedViewController())
        return presented;
    return topViewController();
}

NavigationBar *NavigationController::navigationBar() {
    view();
    return m_bar;
}

// The bar must not be null. Asking for view() first makes sure that m_container exists to become
// its parent.
void NavigationController::setNavigationBar(NavigationBar *bar) {
    view();
    if (m_bar && m_bar != bar) {
        // Deleting the old bar would delete the item's views along with its other children, so
        // they are released first; updateBar below then shows the item on the new bar.
        m_bar->releaseItemViews();
        delete m_bar.data();
    }
    m_bar = bar;
    bar->setParent(m_container);
    connect(bar, &NavigationBar::backRequested, this, &NavigationController::backItemTapped);
    bar->show();
    layoutContent();
    updateBar();
}

void NavigationController::loadView() {
    m_container = new ContainerView([this] { layoutContent(); });
    m_container->setBackgroundColor(Qt::white);
    setView(m_container);
    auto *bar = new NavigationBar(m_container);
    m_bar = bar;
    connect(bar, &NavigationBar::backRequested, this, &NavigationController::backItemTapped);
    if (ViewController *top = topViewController()) {
        top->view()->setParent(m_container);
        top->view()->show();
    }
    m_bar->raise();
    layoutContent();
    updateBar();
}

QList<ViewController *> NavigationController::appearanceChildren() const {
    if (ViewController *top = topViewController())
        return {top};
    return {};
}

// Places the bar and the screens from m_barOffset. For a bar 64 high at offset 0.25, barY is -16
// and the screens start at 48, so they grow as the bar slides up. At offset 1 the bar is hidden
// and they fill the container.
void NavigationController::layoutContent() {
    if (!m_container || !m_bar)
        return;
    const int w = m_container->width();
    const int barHeight = Screen::kStatusBarHeight + Screen::kNavigationBarHeight;
    const int barY = qRound(-barHeight * m_barOffset);
    m_bar->setGeometry(0, barY, w, barHeight);
    m_bar->setVisible(m_barOffset < 1.0);
    const int top = barY + barHeight;
    // During a slide its steps place the views. The closing work clears m_finish before it calls
    // this method, so that call gets past here and sets the final places.
    if (isTransitioning())
        return;
    for (ViewController *vc : std::as_const(m_stack)) {
        if (vc->isViewLoaded() && vc->view()->parentWidget() == m_container)
            vc->view()->setGeometry(0, top, w, m_container->height() - top);
    }
}

// The back title comes from the screen just below the top: with 3 screens, the one at index 1. A
// single screen has none below it, so the title stays empty and no back button is asked for.
void NavigationController::updateBar() {
    if (!m_bar)
        return;
    ViewController *top = topViewController();
    const int n = int(m_stack.size());
    m_bar->setItem(top ? top->navigationItem() : nullptr, n > 1,
                   n > 1 ? m_stack.at(n - 2)->title() : QString());
}

void NavigationController::pushViewController(ViewController *vc, bool animated) {
    performPush(vc, animated);
}

void NavigationController::performPush(ViewController *vc, bool animated) {
    if (!vc || m_stack.contains(vc)) {
        qCWarning(lcUi) << "push refused: no screen, or the screen is on the stack already";
        return;
    }
    // Completing the old transition calls the delegate, which may change the stack, so the top
    // screen is read only afterwards.
    finishTransitionNow();
    ViewController *from = topViewController();
    addChildViewController(vc);
    m_stack.append(vc);
    // The tab bar's visibility is worked out from this stack, so the stack must already hold the
    // new screen. Doing it before runTransition lets the container take its new height before it
    // is measured.
    if (auto *tab = tabBarController())
        tab->updateTabBarVisibility();
    runTransition(from, vc, animated, true, {});
}

// Returns nullptr when only the root is left, since the root is never popped. The returned screen
// is deleted through deleteLater once the transition finishes, which without animation is before
// this method returns, so a caller must not keep the pointer.
ViewController *NavigationController::popViewController(bool animated) {
    finishTransitionNow();
    if (m_stack.size() < 2)
        return nullptr;
    ViewController *from = m_stack.takeLast();
    ViewController *to = m_stack.last();
    if (auto *tab = tabBarController())
        tab->updateTabBarVisibility();
    runTransition(from, to, animated, false, [from] { from->deleteLater(); });
    return from;
}

// With A, B, C, D on the stack, popped holds B, C, D and only D slides away. B and C are hidden at
// once so that they can't show under the slide, and all three are deleted when it finishes.
QList<ViewController *> NavigationController::popToRootViewController(bool animated) {
    finishTransitionNow();
    if (m_stack.size() < 2)
        return {};
    QList<ViewController *> popped = m_stack.mid(1);
    ViewController *from = m_stack.last();
    m_stack.resize(1);
    for (ViewController *vc : popped) {
        if (vc != from && vc->isViewLoaded())
            vc->view()->hide();
    }
    if (auto *tab = tabBarController())
        tab->updateTabBarVisibility();
    runTransition(from, m_stack.first(), animated, false, [popped] {
        for (ViewController *vc : popped)
            vc->deleteLater();
    });
    return popped;
}

// Shows to in place of from; after runs once the change is complete. Appearance calls and delegate
// calls are made only when the controller is on screen, and they come in pairs: the first half
// here, the second in m_finish.
void NavigationController::runTransition(ViewController *from, ViewController *to, bool animated,
                                         bool push, std::function<void()> after) {
    const bool onScreen = isOnScreen() && isViewLoaded();
    // Without a view there is nothing to slide. The stack is already right, and loadView takes its
    // top screen later, so only the cleanup is due.
    if (!isViewLoaded()) {
        if (after)
            after();
        return;
    }
    View *toView = to->view();
    updateBar();
    if (onScreen && m_delegate)
        m_delegate->willShowViewController(this, to, animated);
    if (onScreen) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        to->beginAppearanceTransition(true, animated);
    }
    toView->setParent(m_container);
    const int w = m_container->width();
    // QRect's bottom() is the last row inside the bar: for a bar at y 0 and 64 high it is 63,
    // hence the 1 added.
    const int top = m_bar->isVisible() ? m_bar->geometry().bottom() + 1 : 0;
    const int h = m_container->height() - top;
    toView->setGeometry(0, top, w, h);
    QPointer<View> fromView = from && from->isViewLoaded() ? from->view() : nullptr;
    // Where the slide puts both views at progress t (the pushed view comes in from the right).
    const auto place = [push, w, top](View *to, View *from, qreal t) {
        if (push) {
            if (to)
                to->move(qRound(w * (1 - t)), top);
            if (from)
                from->move(qRound(-w * 0.3 * t), top);
        } else {
            if (from)
                from->move(qRound(w * t), top);
            if (to)
                to->move(qRound(-w * 0.3 * (1 - t)), top);
        }
    };
    const bool slides = animated && onScreen;
    // The animation's first step comes a frame later: the views start where the slide starts,
    // so no frame shows the new screen in its final place first.
    if (slides)
        place(toView, fromView, 0);
    toView->show();
    if (push)
        toView->raise();
    else if (fromView)
        fromView->raise();
    m_bar->raise();

    const int generation = ++m_generation;
    QPointer<ViewController> toGuard(to), fromGuard(from);
    const bool wasOnScreen = onScreen;
    // Screens and the old view are held by guarded pointers, because they may be deleted before or
    // during the closing calls. The delegate hears last, when the layout is final and m_finish is
    // empty, so it can start another transition.
    m_finish = [this, toGuard, fromGuard, fromView, wasOnScreen, animated, after] {
        m_finish = nullptr;
        if (fromView && fromView != (toGuard ? toGuard->view() : nullptr))
            fromView->hide();
        layoutContent();
        if (wasOnScreen) {
            if (fromGuard)
                fromGuard->endAppearanceTransition();
            if (toGuard)
                toGuard->endAppearanceTransition();
        }
        if (after)
            after();
        if (wasOnScreen && m_delegate && toGuard)
            m_delegate->didShowViewController(this, toGuard, animated);
    };
    // An unanimated change takes the same closing path at once, so both kinds make the same calls
    // in the same order.
    if (!slides) {
        finishTransitionNow();
        return;
    }
    m_touchHold = InteractionGate::hold();
    QPointer<View> toViewGuard(toView);
    Animator::run(
        this, Animator::kTransitionMs,
        [this, generation, toViewGuard, fromView, place](qreal t) {
            // If a push runs as generation 1 and another interrupts it, finishing makes the count
            // 2 and the new slide 3. The old steps still carry 1 and must not move the views any
            // more.
            if (generation != m_generation || !m_finish)
                return;
            place(toViewGuard, fromView, t);
        },
        [this, generation] {
            if (generation == m_generation)
                finishTransitionNow();
        });
}

// Does nothing more than drop the touch hold when no transition is running, so every push and pop
// may call it first.
void NavigationController::finishTransitionNow() {
    m_touchHold.reset();
    if (m_finish) {
        ++m_generation;
        // The closing work clears m_finish, which would destroy the function while it runs; the
        // copy keeps it and its captures alive.
        auto finish = m_finish;
        finish();
    }
}

// m_barHidden takes the new value at once, while m_barOffset moves there over the animation, with
// the screens laid out again at each step.
void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    if (hidden == m_barHidden)
        return;
    m_barHidden = hidden;
    view();
    const qreal from = m_barOffset;
    const qreal to = hidden ? 1.0 : 0.0;
    if (!animated || !isOnScreen()) {
        m_barOffset = to;
        layoutContent();
        return;
    }
    m_bar->show();
    Animator::run(this, Animator::kFadeMs, [this, from, to](qreal t) {
        m_barOffset = from + (to - from) * t;
        layoutContent();
    });
}

void NavigationController::backItemTapped() {
    popViewController(true);
}

// Refuses while a slide runs, so a second quick swipe doesn't cut it short as a direct pop would.
// On false the caller lets the release through as an ordinary one.
bool NavigationController::handleSwipe() {
    if (!m_swipeEnabled || m_stack.size() < 2 || isTransitioning())
        return false;
    popViewController(true);
    return true;
}

} // namespace ui
