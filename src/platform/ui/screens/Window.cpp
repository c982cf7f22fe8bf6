/*
 * Keeps the presentation levels as a list, root first, and puts screens on it or takes them off,
 * animated or at once. present and dismissFrom change m_levels straight away and store the rest of
 * the work, such as the closing appearance calls and the completion, in m_finish.
 * finishTransitionNow runs that closure when the animation ends, or earlier when another change of
 * levels comes in. An application-wide event filter turns Escape and Alt+Left into going back or
 * closing on the front level.
 */
#include "platform/ui/screens/Window.h"

#include "platform/ui/core/Animator.h"
#include "platform/ui/core/InteractionGate.h"
#include "platform/ui/core/UiLog.h"
#include "platform/ui/screens/EscapeHandler.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/views/Button.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {
namespace {

QList<QPointer<Window>> &allWindows() {
    static QList<QPointer<Window>> list;
    return list;
}

QPointer<Window> &key() {
    static QPointer<Window> w;
    return w;
}

// Levels hold outermost containers, so a nested screen has to be traced up to its own. The climb
// ends at a level's screen because its QObject parent is the window, which is no ViewController.
const ViewController *rootMost(const ViewController *vc) {
    while (vc && vc->parentViewController())
        vc = vc->parentViewController();
    return vc;
}

void disappearNow(ViewController *vc) {
    // A screen already on its way out passes this test too: begin then returns early, and end
    // completes the transition it had started.
    if (vc && vc->isOnScreen()) {
        vc->beginAppearanceTransition(false, false);
        vc->endAppearanceTransition();
    }
}

constexpr char kCloseControl[] = "brevanCloseControl";

// The innermost navigation stack on show under the screen: the one an edge swipe would pop.
NavigationController *frontNavigation(ViewController *vc) {
    // Children are searched before the screen itself, so a stack nested deeper wins over the one
    // around it. isViewLoaded is tested first because view() would load the view of a child that
    // has not been shown.
    const auto children = vc->childViewControllers();
    for (ViewController *child : children) {
        if (!child->isViewLoaded() || !child->view()->isVisible())
            continue;
        if (NavigationController *inner = frontNavigation(child))
            return inner;
    }
    return qobject_cast<NavigationController *>(vc);
}

// The cover in front of the window's middle, where one stands there.
EscapeHandler *frontCover(Window *window) {
    // childAt gives the deepest widget at the middle, (187, 405) in a window of 375 x 812, and the
    // climb finds a cover around it. A cover that does not reach that point is not found.
    for (QWidget *w = window->childAt(window->rect().center()); w && w != window;
         w = w->parentWidget()) {
        if (auto *cover = dynamic_cast<EscapeHandler *>(w))
            return cover;
    }
    return nullptr;
}

Button *closeControlIn(QWidget *view) {
    const auto buttons = view->findChildren<Button *>();
    for (Button *w : buttons) {
        if (w->property(kCloseControl).toBool() && w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

// Escape and Alt+Left act as the phone's edge swipe back on the front navigation stack; Escape
// also closes the front cover (alert, action sheet, popup) as its cancel control does, and a
// presented screen with nothing to go back to through its close item. No other key is taken.
class BackKeys : public QObject {
public:
    static void install() {
        // The initialiser of a function's static runs once, so further windows do not add a second
        // filter, which would act twice on one key.
        static BackKeys *keys = [] {
            auto *made = new BackKeys(qApp);
            qApp->installEventFilter(made);
            return made;
        }();
        Q_UNUSED(keys);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Arrow keys can arrive with KeypadModifier set, as they do on macOS; without the mask
        // Alt+Left would not compare equal there.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool escape = key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier;
        const bool back = key->key() == Qt::Key_Left && modifiers == Qt::AltModifier;
        if (!escape && !back)
            return false;
        auto *window = qobject_cast<Window *>(static_cast<QWidget *>(watched)->window());
        if (!window)
            return false;
        // A held key is one swipe, and a running transition takes none, as it takes no touch.
        if (key->isAutoRepeat() || InteractionGate::isHeld())
            return true;
        return act(window, escape);
    }

private:
    using QObject::QObject;

    // Tries what stands in front first: a cover, a top level that handles Escape itself, the front
    // navigation stack, then the close control. True makes the filter swallow the key. A cover or
    // alert swallows Alt+Left as well without acting on it, so the key cannot go back on a screen
    // behind.
    static bool act(Window *window, bool escape) {
        if (EscapeHandler *cover = frontCover(window)) {
            if (escape)
                cover->handleEscape();
            return true;
        }
        ViewController *top = window->topLevelViewController();
        if (!top)
            return false;
        if (auto *alert = dynamic_cast<EscapeHandler *>(top)) {
            if (escape)
                alert->handleEscape();
            return true;
        }
        if (NavigationController *nav = frontNavigation(top); nav && nav->handleSwipe())
            return true;
        // Alt+Left ends here, as it goes back but does not close. The root is left out because
        // there is no level below it to return to.
        if (!escape || top == window->rootViewController() || !top->isViewLoaded())
            return false;
        Button *close = closeControlIn(top->view());
        if (close)
            Q_EMIT close->clicked();
        // Compares the pointer without using the button, since a handler of clicked may have
        // dismissed the screen that holds it.
        return close != nullptr;
    }
};

} // namespace

void Window::setCloseControl(Button *control) {
    if (control)
        control->setProperty(kCloseControl, true);
}

Window::Window(QWidget *parent)
    : View(parent) {
    BackKeys::install();
    setObjectName(QStringLiteral("window"));
    setWindowTitle(QStringLiteral("Brevan"));
    setFixedSize(kSize);
    setBackgroundColor(Qt::white);
    allWindows().append(this);
}

Window::~Window() {
    allWindows().removeAll(this);
    allWindows().removeAll(nullptr);
    // Drops a pending transition without running it, so its completion is not called.
    m_finish = nullptr;
}

QList<Window *> Window::windows() {
    QList<Window *> out;
    for (const auto &w : std::as_const(allWindows())) {
        if (w)
            out.append(w);
    }
    return out;
}

Window *Window::keyWindow() {
    if (key())
        return key();
    const auto list = windows();
    return list.isEmpty() ? nullptr : list.first();
}

bool Window::isKeyWindow() const {
    return key() == this;
}

// Goes by m_levels and not by parents. A dismissed screen leaves that list at once, so it has no
// window even while its exit is still animating.
Window *Window::windowOf(const ViewController *vc) {
    const ViewController *root = rootMost(vc);
    if (!root)
        return nullptr;
    for (Window *w : windows()) {
        if (w->levelOf(root) >= 0)
            return w;
    }
    return nullptr;
}

int Window::levelOf(const ViewController *vc) const {
    const ViewController *root = rootMost(vc);
    for (int i = 0; i < m_levels.size(); ++i) {
        if (m_levels.at(i) == root)
            return i;
    }
    return -1;
}

ViewController *Window::rootViewController() const {
    return m_levels.isEmpty() ? nullptr : m_levels.first().data();
}

ViewController *Window::topLevelViewController() const {
    // A level whose screen was destroyed from outside reads as null and is passed over.
    for (int i = int(m_levels.size()) - 1; i >= 0; --i) {
        if (m_levels.at(i))
            return m_levels.at(i);
    }
    return nullptr;
}

ViewController *Window::presentedAbove(const ViewController *vc) const {
    const int k = levelOf(vc);
    return k >= 0 && k + 1 < m_levels.size() ? m_levels.at(k + 1).data() : nullptr;
}

ViewController *Window::presentingBelow(const ViewController *vc) const {
    const int k = levelOf(vc);
    return k > 0 ? m_levels.at(k - 1).data() : nullptr;
}

void Window::setRootViewController(ViewController *vc) {
    // Ends a running transition while its levels are still in the list; its completion runs here,
    // before the list is copied.
    finishTransitionNow();
    const auto old = m_levels;
    m_levels.clear();
    for (int i = int(old.size()) - 1; i >= 0; --i) {
        ViewController *o = old.at(i);
        // The new root may already be one of the levels, for instance a presented screen that
        // takes over; it must be neither hidden nor deleted.
        if (!o || o == vc)
            continue;
        disappearNow(o);
        if (o->isViewLoaded())
            o->view()->hide();
        // Deferred, because this call may come from code of the very screen being released.
        o->deleteLater();
    }
    if (!vc)
        return;
    addLevel(vc);
    // In a hidden window the appearance calls wait for showEvent.
    if (isVisible()) {
        vc->beginAppearanceTransition(true, false);
        vc->endAppearanceTransition();
    }
}

View *Window::addLevel(ViewController *vc) {
    vc->setParent(this);
    // The level is listed before view() loads the view, so that window() already works in
    // viewDidLoad.
    m_levels.append(vc);
    View *v = vc->view();
    v->setParent(this);
    v->setGeometry(screenRect());
    v->show();
    v->raise();
    return v;
}

void Window::makeKeyAndVisible() {
    key() = this;
    show();
    // The offscreen platform of headless runs cannot raise windows.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
}

void Window::showEvent(QShowEvent *event) {
    View::showEvent(event);
    for (const auto &vc : std::as_const(m_levels)) {
        // Screens added while the window was hidden get their appearance calls here. Those on
        // screen are skipped, as a window can be shown more than once.
        if (vc && !vc->isOnScreen()) {
            vc->beginAppearanceTransition(true, false);
            vc->endAppearanceTransition();
        }
    }
}

QRect Window::screenRect() const {
    // A keyboard of 300 leaves 375 x 512 of the 375 x 812 window.
    return rect().adjusted(0, 0, 0, -m_keyboardHeight);
}

void Window::setKeyboardHeight(int height) {
    height = qBound(0, height, this->height());
    if (height == m_keyboardHeight)
        return;
    m_keyboardHeight = height;
    layoutSubviews();
}

void Window::layoutSubviews() {
    for (const auto &vc : std::as_const(m_levels)) {
        // Setting the geometry during a slide would throw the moving view back to the top, so a
        // running transition is left alone.
        if (vc && vc->isViewLoaded() && !isTransitioning())
            vc->view()->setGeometry(screenRect());
    }
}

bool Window::present(ViewController *presenter, ViewController *vc, bool animated,
                     std::function<void()> completion) {
    // Runs the completion of a pending transition, which may itself change the levels; that is why
    // the presenter's level is looked up afterwards.
    finishTransitionNow();
    const int k = levelOf(presenter);
    if (k < 0 || !vc || levelOf(vc) >= 0 || vc == presenter) {
        qCWarning(lcUi) << "present refused: presenter not in this window, or screen shown already";
        return false;
    }
    if (k != m_levels.size() - 1) {
        qCWarning(lcUi) << "present refused: the presenter already presents a screen";
        return false;
    }
    ViewController *under = m_levels.at(k);
    View *v = addLevel(vc);

    const bool visible = isVisible();
    const bool fade = vc->modalTransitionStyle() == ModalTransitionStyle::CrossDissolve;
    // Where the presented screen stands at progress t: it fades in or slides up from below.
    const auto place = [this, fade](View *view, qreal t) {
        // With a height of 812, a slide at t = 0.25 stands at y = 812 * 0.75 = 609.
        if (fade)
            view->setAlpha(t);
        else
            view->move(0, qRound(height() * (1 - t)));
    };
    // The screen starts where its animation starts, before any frame is drawn (the first step
    // comes a frame later).
    if (animated && visible)
        place(v, 0);
    const bool coversUnder = vc->modalPresentationStyle() == ModalPresentationStyle::FullScreen;
    if (visible) {
        // Under an OverFullScreen screen the presenter gets no appearance calls and stays on
        // screen; dismissFrom later reads that from isOnScreen.
        if (coversUnder)
            under->beginAppearanceTransition(false, animated);
        vc->beginAppearanceTransition(true, animated);
    }
    QPointer<ViewController> underGuard(under), vcGuard(vc);
    // The screens are held by QPointer since either may be destroyed before this runs. visible is
    // the value from the start, so that the end calls match the begin calls even if the window was
    // hidden or shown meanwhile.
    m_finish = [this, underGuard, vcGuard, visible, coversUnder, completion] {
        // Cleared first, so that isTransitioning() is false in the callbacks and a completion may
        // present or dismiss again without running this closure twice.
        m_finish = nullptr;
        if (vcGuard && vcGuard->isViewLoaded()) {
            // An animation cut short leaves the view part way; this puts it at its final place and
            // opacity.
            vcGuard->view()->setGeometry(screenRect());
            vcGuard->view()->setAlpha(1.0);
        }
        if (visible) {
            if (coversUnder && underGuard)
                underGuard->endAppearanceTransition();
            if (vcGuard)
                vcGuard->endAppearanceTransition();
        }
        if (completion)
            completion();
    };
    // Without an animation the same closing steps run at once, so the completion is called before
    // present returns.
    if (!animated || !visible) {
        finishTransitionNow();
        return true;
    }
    m_touchHold = InteractionGate::hold();
    // Marks this animation's steps as its own, so that late steps of one cut short are ignored. If
    // this one is 5, a dismissal during it moves the count to 6 in finishTransitionNow and takes 7
    // for itself; steps carrying 5 then do nothing.
    const int generation = ++m_generation;
    QPointer<View> viewGuard(v);
    Animator::run(
        this, fade ? Animator::kFadeMs : Animator::kTransitionMs,
        [this, viewGuard, place, generation](qreal t) {
            if (viewGuard && generation == m_generation)
                place(viewGuard, t);
        },
        [this, generation] {
            if (generation == m_generation)
                finishTransitionNow();
        });
    return true;
}

void Window::dismissFrom(ViewController *vc, bool animated, std::function<void()> completion) {
    finishTransitionNow();
    const int k = levelOf(vc);
    if (k < 0)
        return;
    const int top = int(m_levels.size()) - 1;
    // A level that presents something stays and loses what is above it; the top level goes itself.
    // With levels 0 to 2, a call from 0 keeps level 0, while calls from 1 and 2 both keep 0 and 1.
    // A root with nothing above gives -1, and the call returns without running the completion.
    const int target = k < top ? k : k - 1;
    if (target < 0)
        return;
    ViewController *leaving = m_levels.at(top);
    const QList<QPointer<ViewController>> removed = m_levels.mid(target + 1);
    m_levels.resize(target + 1);
    // Levels between the target and the top leave at once; the top one alone is animated.
    for (const auto &r : removed) {
        if (r && r != leaving) {
            disappearNow(r);
            if (r->isViewLoaded())
                r->view()->hide();
        }
    }
    ViewController *under = m_levels.at(target);
    const bool visible = isVisible();
    // The screen below needs appearance calls just when it had disappeared, as under a FullScreen
    // screen.
    const bool reveal = visible && under && !under->isOnScreen();
    if (visible && leaving)
        leaving->beginAppearanceTransition(false, animated);
    if (reveal)
        under->beginAppearanceTransition(true, animated);
    QPointer<ViewController> underGuard(under), leavingGuard(leaving);
    m_finish = [this, underGuard, leavingGuard, removed, reveal, completion] {
        m_finish = nullptr;
        if (leavingGuard) {
            if (leavingGuard->isViewLoaded())
                leavingGuard->view()->hide();
            leavingGuard->endAppearanceTransition();
        }
        if (reveal && underGuard)
            underGuard->endAppearanceTransition();
        // Released after the closing appearance calls, and by deleteLater, since the dismissal may
        // have been called from one of these screens. The list includes the top screen.
        for (const auto &r : removed) {
            if (r)
                r->deleteLater();
        }
        if (completion)
            completion();
    };
    if (!animated || !visible || !leaving || !leaving->isViewLoaded()) {
        finishTransitionNow();
        return;
    }
    m_touchHold = InteractionGate::hold();
    const int generation = ++m_generation;
    const bool fade = leaving->modalTransitionStyle() == ModalTransitionStyle::CrossDissolve;
    QPointer<View> viewGuard(leaving->view());
    Animator::run(
        this, fade ? Animator::kFadeMs : Animator::kTransitionMs,
        [this, viewGuard, fade, generation](qreal t) {
            if (!viewGuard || generation != m_generation)
                return;
            // Runs present's motion backwards: at t = 0.25 a slide has come down to y = 203 of
            // 812.
            if (fade)
                viewGuard->setAlpha(1 - t);
            else
                viewGuard->move(0, qRound(height() * t));
        },
        [this, generation] {
            if (generation == m_generation)
                finishTransitionNow();
        });
}

void Window::finishTransitionNow() {
    m_touchHold.reset();
    if (m_finish) {
        // Makes the remaining steps of the current animation stale before the closing work begins.
        ++m_generation;
        // The closure sets m_finish to null as its first step, which would destroy it and its
        // captures while it runs; the copy keeps them alive.
        auto finish = m_finish;
        finish();
    }
}

} // namespace ui
