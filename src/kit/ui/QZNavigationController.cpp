/*
 * Runs a navigation stack that accepts one push at a time. A push raises m_pushing and turns swipe
 * back off; didShowViewController, or the end of pushViewController itself, lowers the flag and
 * applies the swipe rule again. Back taps go through popViewController(), where the top screen may
 * take over. Status bar and orientation queries go to the top screen, with fixed answers for an
 * empty stack.
 */
#include "kit/ui/QZNavigationController.h"

#include "kit/ui/ImageExtension.h"
#include "kit/ui/NavigationBackHandler.h"
#include "kit/ui/QZNavigationBar.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {
constexpr auto kBackImage = "all_return";
constexpr qreal kTitleSize = 14;
} // namespace

QZNavigationController::QZNavigationController(ui::ViewController *root, QObject *parent)
    : ui::NavigationController(nullptr, parent) {
    // The root takes the same path as later screens, but the stack is still empty, so it gets no
    // back item.
    if (root)
        pushViewController(root, false);
}

void QZNavigationController::viewDidLoad() {
    ui::NavigationController::viewDidLoad();
    setupNaviBar();
    setupNaviTheme();
    // Without this the controller would not receive didShowViewController, which ends a push made
    // on screen.
    setDelegate(this);
}

void QZNavigationController::setupNaviBar() {
    setNavigationBar(new QZNavigationBar);
}

void QZNavigationController::setupNaviTheme() {
    ui::NavigationBar *bar = navigationBar();
    bar->setTitleTextAttributes(Theme::medium(kTitleSize), Theme::text());
    bar->setTranslucent(false);
    bar->setBackgroundImage(ImageExtension::imageWithColor(Qt::white));
    bar->setShadowImage(QImage());
}

ui::StatusBarStyle QZNavigationController::preferredStatusBarStyle() const {
    ui::ViewController *top = topViewController();
    return top ? top->preferredStatusBarStyle() : ui::StatusBarStyle::Default;
}

bool QZNavigationController::shouldAutorotate() const {
    ui::ViewController *top = topViewController();
    return top ? top->shouldAutorotate() : true;
}

int QZNavigationController::supportedInterfaceOrientations() const {
    ui::ViewController *top = topViewController();
    return top ? top->supportedInterfaceOrientations() : ui::OrientationPortrait;
}

ui::InterfaceOrientation
QZNavigationController::preferredInterfaceOrientationForPresentation() const {
    ui::ViewController *top = topViewController();
    return top ? top->preferredInterfaceOrientationForPresentation() : ui::OrientationPortrait;
}

void QZNavigationController::pushViewController(ui::ViewController *vc, bool animated) {
    // A dropped push is not queued and the caller is not told; isPushing() can be asked
    // beforehand.
    if (m_pushing)
        return;
    m_pushing = true;
    // Checked before the push, so a stack that is not empty means the new screen will sit above
    // the root.
    if (vc && !viewControllers().isEmpty()) {
        vc->setHidesBottomBarWhenPushed(true);
        const QString back = QString::fromLatin1(kBackImage);
        vc->navigationItem()->setLeftBarButtonItem(
            UIKitFactory::itemWithImage(back, back, this, [this] { popViewController(); }));
    }
    setInteractivePopEnabled(false);
    const qsizetype before = viewControllers().size();
    performPush(vc, animated);
    // The shown screen is reported only for a push that happens on screen; a refused push or
    // one made off screen would otherwise leave the guard up and drop every later push.
    const bool pushed = viewControllers().size() > before;
    // The flag is tested again because performPush may already have led to didShowViewController,
    // which clears it.
    if (m_pushing && (!pushed || !isOnScreen())) {
        m_pushing = false;
        applySwipeRule();
    }
}

void QZNavigationController::popViewController() {
    ui::ViewController *top = topViewController();
    // A tab bar does not decide about going back; its selected screen is asked instead.
    if (auto *tab = qobject_cast<ui::TabBarController *>(top))
        top = tab->selectedViewController();
    // A handler replaces the pop entirely, so it has to leave the screen itself. It must do so
    // through the overload that takes a bool: popViewController() without arguments would call the
    // handler again, without end.
    if (auto *handler = dynamic_cast<NavigationBackHandler *>(top)) {
        handler->onClickNavigationBack();
        return;
    }
    ui::NavigationController::popViewController(true);
}

void QZNavigationController::didShowViewController(ui::NavigationController *, ui::ViewController *,
                                                   bool) {
    m_pushing = false;
    applySwipeRule();
}

void QZNavigationController::applySwipeRule() {
    // Off with the root alone, on from two screens upwards.
    setInteractivePopEnabled(viewControllers().size() > 1);
}
