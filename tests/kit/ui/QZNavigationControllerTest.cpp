/*
 * Checks the kit's navigation stack inside a tab bar controller, as a window root and off screen.
 * The tests push small screens and then read the stack, the guard against a second push, the back
 * item, the tab bar and the bar theme. Others check that the status bar style comes from the top
 * screen and that the search for the topmost controller descends through tabs, stacks and
 * presented screens. Animated pushes and pops need waitForAnimations before the stack is read as
 * settled.
 */
#include "kit/ui/QZNavigationController.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/NavigationBackHandler.h"
#include "kit/ui/QZNavigationBar.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationBarContentView.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"

using namespace testsupport;

namespace {

// Carries a title for telling screens apart and a fixed status bar style, so a test can see whose
// style the stack passes on.
class Screen : public ui::ViewController {
public:
    explicit Screen(const QString &title, ui::StatusBarStyle style = ui::StatusBarStyle::Default)
        : m_style(style) {
        setTitle(title);
    }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return m_style; }

private:
    ui::StatusBarStyle m_style;
};

// Takes over the back action and only counts the requests. It never pops itself, so the stack must
// stay as it is after a request.
class BackScreen : public ui::ViewController, public NavigationBackHandler {
public:
    void onClickNavigationBack() override { ++asked; }
    int asked = 0;
};

class QZNavigationControllerTest : public ScreenTest {
protected:
    // Builds tab bar controller, stack and root screen in that order and shows them in the window,
    // so the returned stack already holds one controller and counts in the tests start at 1.
    QZNavigationController *installStack() {
        auto *tab = new ui::TabBarController;
        auto *nav = new QZNavigationController(new Screen(QStringLiteral("root")));
        tab->setViewControllers({nav});
        window->setRootViewController(tab);
        return nav;
    }
};

TEST_F(QZNavigationControllerTest, SecondPushDuringAnimatedPushIsDroppedThenPushesWorkAgain) {
    QZNavigationController *nav = installStack();
    EXPECT_FALSE(nav->isPushing());
    // A dropped screen never enters the stack, so the test deletes it at the end. The QPointer
    // turns null if something else deletes the screen first, and deleting null does nothing.
    QPointer<ui::ViewController> dropped = new Screen(QStringLiteral("dropped"));
    nav->pushViewController(new Screen(QStringLiteral("first")), true);
    EXPECT_TRUE(nav->isPushing());
    nav->pushViewController(dropped, true);
    // Root and "first" make 2; the second push came while isPushing() was true and left no trace.
    EXPECT_EQ(nav->viewControllers().size(), 2);
    ASSERT_TRUE(waitForAnimations());
    EXPECT_FALSE(nav->isPushing());
    EXPECT_EQ(nav->topViewController()->title(), QStringLiteral("first"));

    // Once the animation is over the guard is down, and this push is accepted as the third
    // controller.
    nav->pushViewController(new Screen(QStringLiteral("third")), true);
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(nav->viewControllers().size(), 3);
    delete dropped.data();
}

TEST_F(QZNavigationControllerTest, PushOffScreenDoesNotLeaveTheGuardUp) {
    auto *nav = new QZNavigationController(new Screen(QStringLiteral("root")));
    // The stack is in no window yet. If this push raised the guard, no later event would lower it,
    // and the pushes of "b" and "c" would be lost: the count must go from 2 to 3 and then to 4.
    nav->pushViewController(new Screen(QStringLiteral("a")), true);
    EXPECT_FALSE(nav->isPushing()) << "no shown screen is reported off screen";
    nav->pushViewController(new Screen(QStringLiteral("b")), false);
    EXPECT_EQ(nav->viewControllers().size(), 3);
    window->setRootViewController(nav);
    nav->pushViewController(new Screen(QStringLiteral("c")), false);
    EXPECT_EQ(nav->viewControllers().size(), 4);
}

TEST_F(QZNavigationControllerTest, PushedScreensGetTheBackItemAndHideTheTabBar) {
    QZNavigationController *nav = installStack();
    ui::ViewController *root = nav->topViewController();
    EXPECT_EQ(root->navigationItem()->leftBarButtonItem(), nullptr);
    EXPECT_FALSE(root->hidesBottomBarWhenPushed());
    EXPECT_TRUE(nav->tabBarController()->tabBar()->isVisible());

    auto *pushed = new Screen(QStringLiteral("pushed"));
    // The screen brings its own left item, also holding a button. The image check below tells the
    // two apart and shows that the push puts the stack's back item in its place.
    pushed->navigationItem()->setLeftBarButtonItem(new ui::BarButtonItem(new ui::Button));
    nav->pushViewController(pushed, false);
    ui::BarButtonItem *back = pushed->navigationItem()->leftBarButtonItem();
    ASSERT_NE(back, nullptr);
    auto *button = qobject_cast<ui::Button *>(back->customView());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->image(ui::Button::Normal), ui::Image::named(QStringLiteral("all_return")));
    EXPECT_TRUE(pushed->hidesBottomBarWhenPushed());
    EXPECT_FALSE(nav->tabBarController()->tabBar()->isVisible());
    EXPECT_TRUE(nav->isInteractivePopEnabled());

    // The back button pops with an animation, so the count is read after the wait. With the root
    // alone again, the swipe back is off.
    tap(button);
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_FALSE(nav->isInteractivePopEnabled()) << "no swipe back at the root";
}

TEST_F(QZNavigationControllerTest, BackItemAsksTheScreenThatHandlesIt) {
    QZNavigationController *nav = installStack();
    auto *screen = new BackScreen;
    nav->pushViewController(screen, false);
    // The pop is requested on the stack itself. As the top screen handles back, it is asked once
    // and stays, so the count remains 2.
    nav->popViewController();
    EXPECT_EQ(screen->asked, 1);
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(QZNavigationControllerTest, BarThemeAndStatusBarFollowTheTopScreen) {
    QZNavigationController *nav = installStack();
    ui::NavigationBar *bar = nav->navigationBar();
    EXPECT_NE(dynamic_cast<QZNavigationBar *>(bar), nullptr);
    EXPECT_EQ(bar->titleColor(), QColor(51, 51, 51));
    EXPECT_EQ(bar->titleFont().pixelSize(), 14);
    EXPECT_TRUE(bar->hasShadowImage());
    EXPECT_FALSE(bar->isTranslucent());
    // Forces pending layout through before the margins are read.
    bar->layoutIfNeeded();
    EXPECT_EQ(bar->contentView()->layoutMargins(), QMarginsF(5, 0, 5, 0));

    // The stack returns the style of its top screen: Default for the root, then LightContent once
    // the pushed screen is on top.
    EXPECT_EQ(nav->preferredStatusBarStyle(), ui::StatusBarStyle::Default);
    nav->pushViewController(new Screen(QStringLiteral("light"), ui::StatusBarStyle::LightContent),
                            false);
    EXPECT_EQ(nav->preferredStatusBarStyle(), ui::StatusBarStyle::LightContent);
    EXPECT_EQ(nav->supportedInterfaceOrientations(), ui::OrientationPortrait);
}

TEST_F(QZNavigationControllerTest, TopViewControllerWalksTabsStacksAndPresentedScreens) {
    QZNavigationController *nav = installStack();
    ui::ViewController *root = nav->topViewController();
    // The search starts at the window's tab bar controller and goes through the stack to its top
    // screen.
    EXPECT_EQ(ApplicationExtension::topViewController(), root);
    auto *pushed = new Screen(QStringLiteral("pushed"));
    nav->pushViewController(pushed, false);
    EXPECT_EQ(ApplicationExtension::topViewController(), pushed);

    auto *modalRoot = new Screen(QStringLiteral("modal"));
    // A presented controller wins over the one below it, and a presented stack is again followed
    // to its top. The next step presents from inside that stack, so the search must go down one
    // level more.
    pushed->presentViewController(new QZNavigationController(modalRoot), false);
    EXPECT_EQ(ApplicationExtension::topViewController(), modalRoot);
    auto *plain = new Screen(QStringLiteral("plain"));
    modalRoot->presentViewController(plain, false);
    EXPECT_EQ(ApplicationExtension::topViewController(), plain);
    // A null start gives null, so callers can pass on a missing root.
    EXPECT_EQ(ApplicationExtension::topVCWithRootVC(nullptr), nullptr);
}

} // namespace

TEST_F(QZNavigationControllerTest, RootTitleViewSurvivesTheThemedBar) {
    auto *root = new Screen(QStringLiteral("搜索"));
    auto *titleView = new ui::View;
    titleView->setObjectName(QStringLiteral("searchTitleView"));
    titleView->resize(200, 30);
    // The title view is set before the stack exists, so it has to survive whatever the stack does
    // to its bar while loading.
    root->navigationItem()->setTitleView(titleView);
    // Turns null if the view is deleted, which makes the check below possible without touching a
    // dead pointer.
    QPointer<QWidget> guard(titleView);

    // The themed bar replaces the stock one when the stack's view loads.
    auto *nav = new QZNavigationController(root);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    waitForAnimations();
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(guard->isVisibleTo(window.get()));
    // Being alive is not enough: the view must also hang in the window's widget tree, where the
    // search by name finds it.
    EXPECT_EQ(findByName(window.get(), QStringLiteral("searchTitleView")), titleView);
}
