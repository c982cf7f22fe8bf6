/*
 * Moves screens through a window and checks which life cycle calls they get, in what order, and
 * when they are destroyed. Probe screens write to a journal in the fixture, and take() empties it,
 * so a check sees only what happened since the one before. Screens that should go away are watched
 * through QPointers, which are read after releasePending(). Further cases cover focus, taps during
 * transitions, tab switches and the swipe from the left edge, and a last one the layout of a
 * navigation bar filled before it is shown.
 */
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationBar.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationControllerDelegate.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/screens/TabBarControllerDelegate.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <memory>

using namespace testsupport;

namespace {

// Records its life cycle into a shared journal as "name:event".
class Probe : public ui::ViewController {
public:
    // The journal is borrowed, so it must live as long as the screen can still log.
    Probe(QString name, QStringList *journal)
        : m_name(std::move(name))
        , m_journal(journal) {
        setTitle(m_name);
    }

protected:
    void viewDidLoad() override { log("load"); }
    void viewWillAppear(bool) override { log("willAppear"); }
    void viewDidAppear(bool) override { log("didAppear"); }
    void viewWillDisappear(bool) override { log("willDisappear"); }
    void viewDidDisappear(bool) override { log("didDisappear"); }

private:
    // For a screen named "a" that is about to appear this adds "a:willAppear".
    void log(const char *event) { m_journal->append(m_name + u':' + QLatin1String(event)); }
    QString m_name;
    QStringList *m_journal;
};

class LifeCycleTest : public ScreenTest {
protected:
    // The new screen has no owner until it is set, pushed or presented.
    Probe *probe(const QString &name) { return new Probe(name, &journal); }
    // Returns the entries and leaves the journal empty in one step. Cases also call it without
    // using the result, to drop the calls made by their setup.
    QStringList take() { return std::exchange(journal, {}); }
    QStringList journal;
};

TEST_F(LifeCycleTest, RootAppearsWhenSetOnAShownWindow) {
    window->setRootViewController(probe(QStringLiteral("a")));
    EXPECT_EQ(take(), (QStringList{"a:load", "a:willAppear", "a:didAppear"}));
}

TEST_F(LifeCycleTest, PushAndPopCallBothScreensInPlatformOrder) {
    struct Case {
        bool animated;
    } cases[] = {{false}, {true}};
    // The order of the calls must not depend on animation, so both ways are held to the same
    // lists.
    for (const Case &c : cases) {
        auto *nav = new ui::NavigationController(probe(QStringLiteral("a")));
        window->setRootViewController(nav);
        take();
        QPointer<ui::ViewController> b = probe(QStringLiteral("b"));
        nav->pushViewController(b, c.animated);
        ASSERT_TRUE(waitForAnimations());
        // The new screen loads before anything else, and both "will" calls come before either
        // "did" call. The pop below keeps the same pairing.
        EXPECT_EQ(take(), (QStringList{"b:load", "a:willDisappear", "b:willAppear",
                                       "a:didDisappear", "b:didAppear"}))
            << "animated " << c.animated;
        EXPECT_EQ(nav->topViewController(), b.data());

        nav->popViewController(c.animated);
        ASSERT_TRUE(waitForAnimations());
        EXPECT_EQ(take(), (QStringList{"b:willDisappear", "a:willAppear", "b:didDisappear",
                                       "a:didAppear"}));
        // A popped screen is deleted later, not inside the pop, so the pending deletions have to
        // run before the pointer is checked.
        releasePending();
        EXPECT_TRUE(b.isNull()) << "a popped screen is released";
    }
}

TEST_F(LifeCycleTest, AnimatedPushTakesTimeAndAPushMeanwhileCompletesTheFirst) {
    auto *nav = new ui::NavigationController(probe(QStringLiteral("a")));
    window->setRootViewController(nav);
    nav->pushViewController(probe(QStringLiteral("b")), true);
    EXPECT_TRUE(nav->isTransitioning());
    // Drops the calls made by the start of the first push, so the next entries come from the
    // second.
    take();
    nav->pushViewController(probe(QStringLiteral("c")), true);
    // The second push ends the running one at once: the outstanding "did" calls of a and b come
    // before any call of c. The rest of the list belongs to c's own transition and is not compared
    // here.
    EXPECT_EQ(take().mid(0, 2), (QStringList{"a:didDisappear", "b:didAppear"}));
    ASSERT_TRUE(waitForAnimations());
    // Cutting the first transition short loses no screen: a, b and c are all on the stack.
    EXPECT_EQ(nav->viewControllers().size(), 3);
}

TEST_F(LifeCycleTest, PopToRootReleasesEveryScreenAbove) {
    auto *nav = new ui::NavigationController(probe(QStringLiteral("a")));
    window->setRootViewController(nav);
    QPointer<ui::ViewController> b = probe(QStringLiteral("b"));
    QPointer<ui::ViewController> c = probe(QStringLiteral("c"));
    nav->pushViewController(b, false);
    nav->pushViewController(c, false);
    take();
    nav->popToRootViewController(false);
    // b was covered when c was pushed and has already disappeared, so it gets no calls although it
    // is released too.
    EXPECT_EQ(take(),
              (QStringList{"c:willDisappear", "a:willAppear", "c:didDisappear", "a:didAppear"}));
    releasePending();
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());
}

TEST_F(LifeCycleTest, PresentAndDismissCoverAndRevealThePresenter) {
    auto *nav = new ui::NavigationController(probe(QStringLiteral("a")));
    window->setRootViewController(nav);
    take();
    QPointer<ui::ViewController> m = probe(QStringLiteral("m"));
    ASSERT_TRUE(nav->topViewController()->presentViewController(m, true));
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(take(), (QStringList{"m:load", "a:willDisappear", "m:willAppear", "a:didDisappear",
                                   "m:didAppear"}));
    EXPECT_EQ(nav->presentedViewController(), m.data());
    EXPECT_EQ(nav->topViewController()->presentedViewController(), m.data());
    // The top screen was asked to present, but the navigation controller around it is the
    // presenter. Both still name m as the screen they present.
    EXPECT_EQ(m->presentingViewController(), nav);
    EXPECT_EQ(nav->visibleViewController(), m.data());

    // Called on the presented screen itself; it leaves, and its presenter is shown again.
    m->dismissViewController(true);
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(take(),
              (QStringList{"m:willDisappear", "a:willAppear", "m:didDisappear", "a:didAppear"}));
    releasePending();
    EXPECT_TRUE(m.isNull());
    EXPECT_EQ(nav->presentedViewController(), nullptr);
}

// The screen shown again after one leaves gets no focus from it: a field there must not start
// editing by itself, whichever way the focused screen leaves.
TEST_F(LifeCycleTest, ALeavingScreenHandsNoFocusToTheScreenShown) {
    for (bool presented : {false, true}) {
        SCOPED_TRACE(presented ? "dismissed" : "popped");
        auto *root = new ui::ViewController;
        auto *nav = new ui::NavigationController(root);
        window->setRootViewController(nav);
        auto *rootField = new ui::TextField(root->view());
        rootField->setGeometry(10, 100, 200, 30);
        rootField->show();
        auto *leaving = new ui::ViewController;
        if (presented)
            ASSERT_TRUE(root->presentViewController(leaving, false));
        else
            nav->pushViewController(leaving, false);
        waitForAnimations();
        auto *leavingField = new ui::TextField(leaving->view());
        leavingField->setGeometry(10, 100, 200, 30);
        leavingField->show();
        // Qt gives keyboard focus only inside the active window, and activation may take a while,
        // so the field's focus is waited for below.
        window->activateWindow();
        leavingField->lineEdit()->setFocus();
        ASSERT_TRUE(waitUntil([&] { return leavingField->lineEdit()->hasFocus(); }));

        if (presented)
            root->dismissViewController(false);
        else
            nav->popViewController(false);
        waitForAnimations();
        releasePending();
        EXPECT_FALSE(rootField->lineEdit()->hasFocus());
        // Stricter than the line before: no widget at all may have the focus, not just the root's
        // field.
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
    }
}

TEST_F(LifeCycleTest, TapsDuringAnAnimatedTransitionAreIgnored) {
    auto *nav = new ui::NavigationController(probe(QStringLiteral("a")));
    window->setRootViewController(nav);
    int taps = 0;
    auto addButton = [&taps](ui::ViewController *screen, int y) {
        // A button acts on the release alone: the gate drops the release of a dropped press.
        auto *button = new ui::Button(screen->view());
        button->setGeometry(20, y, 100, 40);
        QObject::connect(button, &ui::Button::clicked, [&taps] { ++taps; });
        button->show();
        return button;
    };
    ui::Button *below = addButton(nav->topViewController(), 100);
    ASSERT_TRUE(waitForAnimations());

    // A screen sliding up leaves the button near the top bare for a while.
    QPointer<ui::ViewController> m = probe(QStringLiteral("m"));
    ASSERT_TRUE(nav->topViewController()->presentViewController(m, true));
    // While the incoming view is still below y 400 it does not lie over the button, so it is the
    // transition that drops the tap and not a cover.
    ASSERT_TRUE(waitUntil([&] { return m->view()->y() > 400; }));
    ASSERT_TRUE(window->isTransitioning());
    tap(below);
    EXPECT_EQ(taps, 0) << "a tap on the presenter while a screen comes up";
    ASSERT_TRUE(waitForAnimations());

    // A screen sliding away still shows its buttons for a while.
    ui::Button *onTop = addButton(m, 20);
    m->dismissViewController(true);
    // m may be deleted while the wait runs events, so the pointer is tested before each use. An
    // offset above 10 shows that the screen has begun to move.
    ASSERT_TRUE(waitUntil([&] { return m && m->view()->y() > 10; }));
    tap(onTop);
    EXPECT_EQ(taps, 0) << "a tap on a screen going away";
    ASSERT_TRUE(waitForAnimations());

    // A pushed screen coming in from the right.
    QPointer<ui::ViewController> b = probe(QStringLiteral("b"));
    nav->pushViewController(b, true);
    // The button spans x 20 to 120, so with the pushed view still to the right of 150 it is
    // uncovered.
    ASSERT_TRUE(waitUntil([&] { return b->view()->mapTo(window.get(), QPoint()).x() > 150; }));
    ASSERT_TRUE(nav->isTransitioning());
    tap(below);
    EXPECT_EQ(taps, 0) << "a tap on the screen a push covers";
    ASSERT_TRUE(waitForAnimations());

    // Without animation no transition is left running, and the button below is uncovered again.
    // The count of 1 shows that the button does work and that no earlier tap was merely delayed.
    nav->popViewController(false);
    tap(below);
    EXPECT_EQ(taps, 1) << "once the transitions are over, taps land again";
}

TEST_F(LifeCycleTest, DismissFromBelowRemovesEverythingAbove) {
    auto *root = probe(QStringLiteral("a"));
    window->setRootViewController(root);
    QPointer<ui::ViewController> m1 = probe(QStringLiteral("m1"));
    // The logging screen sits inside a navigation controller, and m2 watches the controller, so
    // the check at the end is about the whole presented stack.
    QPointer<ui::ViewController> m2 = new ui::NavigationController(probe(QStringLiteral("m2")));
    root->presentViewController(m1, false);
    const std::unique_ptr<Probe> refused(probe(QStringLiteral("x"))); // a refused screen stays ours
    EXPECT_FALSE(root->presentViewController(refused.get(), false))
        << "a level that already presents refuses another";
    m1->presentViewController(m2, false);
    take();
    bool completed = false;
    // One call on the root removes m1 and m2 together. m1 was covered by m2 and so gets no calls
    // of its own. Without animation the completion has run by the time the call returns.
    root->dismissViewController(false, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(take(),
              (QStringList{"m2:willDisappear", "a:willAppear", "m2:didDisappear", "a:didAppear"}));
    releasePending();
    EXPECT_TRUE(m1.isNull());
    EXPECT_TRUE(m2.isNull());
    EXPECT_EQ(window->topLevelViewController(), root);
}

TEST_F(LifeCycleTest, ReRootingReleasesEveryOldScreen) {
    auto *nav = new ui::NavigationController(probe(QStringLiteral("a")));
    window->setRootViewController(nav);
    QPointer<ui::ViewController> b = probe(QStringLiteral("b"));
    nav->pushViewController(b, false);
    QPointer<ui::ViewController> m = probe(QStringLiteral("m"));
    b->presentViewController(m, false);
    // The controller is deleted along with the old root, so a QPointer is needed to ask about it
    // afterwards.
    QPointer<ui::ViewController> oldRoot = nav;
    take();
    window->setRootViewController(probe(QStringLiteral("n")));
    // Only m was visible, so a and b are released without further calls. Unlike in a push, the old
    // side finishes completely before the new root even loads.
    EXPECT_EQ(take(), (QStringList{"m:willDisappear", "m:didDisappear", "n:load", "n:willAppear",
                                   "n:didAppear"}));
    releasePending();
    EXPECT_TRUE(oldRoot.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(m.isNull());
}

class Veto : public ui::TabBarControllerDelegate {
public:
    // With the default of -1 every tab in the list may be selected, as indexOf gives 0 or more for
    // each of them.
    bool shouldSelectViewController(ui::TabBarController *tab, ui::ViewController *vc) override {
        return tab->viewControllers().indexOf(vc) != vetoed;
    }
    int vetoed = -1;
};

TEST_F(LifeCycleTest, TabSwitchByTapAsksTheDelegateAndSwapsAppearance) {
    auto *tab = new ui::TabBarController;
    tab->setViewControllers({new ui::NavigationController(probe(QStringLiteral("a"))),
                             new ui::NavigationController(probe(QStringLiteral("b"))),
                             probe(QStringLiteral("c"))});
    Veto veto;
    veto.vetoed = 2;
    tab->setDelegate(&veto);
    window->setRootViewController(tab);
    // Only the selected tab loads; b and c have no entries until they are chosen.
    EXPECT_EQ(take(), (QStringList{"a:load", "a:willAppear", "a:didAppear"}));

    ui::TabBar *bar = tab->tabBar();
    // itemRect is in the bar's coordinates, while the tap is given in the window's.
    tapAt(window.get(), bar->mapTo(window.get(), bar->itemRect(1).center()));
    EXPECT_EQ(tab->selectedIndex(), 1);
    // The same order as in a push: load, both "will" calls, both "did" calls.
    EXPECT_EQ(take(), (QStringList{"b:load", "a:willDisappear", "b:willAppear", "a:didDisappear",
                                   "b:didAppear"}));

    tapAt(window.get(), bar->mapTo(window.get(), bar->itemRect(2).center()));
    EXPECT_EQ(tab->selectedIndex(), 1) << "vetoed";
    // The refusal comes before any work on the screen: c is not even loaded.
    EXPECT_TRUE(take().isEmpty());
}

TEST_F(LifeCycleTest, TabBarHidesWhilePushedScreenAsksForIt) {
    auto *tab = new ui::TabBarController;
    auto *nav = new ui::NavigationController(probe(QStringLiteral("a")));
    tab->setViewControllers({nav});
    window->setRootViewController(tab);
    EXPECT_TRUE(tab->tabBar()->isVisible());
    auto *b = probe(QStringLiteral("b"));
    // Set before the push, so the bar is already hidden when the push returns.
    b->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(b, false);
    EXPECT_FALSE(tab->tabBar()->isVisible());
    // The navigation view takes over the space of the hidden bar and is as high as the window.
    EXPECT_EQ(nav->view()->height(), ui::Window::kSize.height());
    nav->popViewController(false);
    EXPECT_TRUE(tab->tabBar()->isVisible());
}

TEST_F(LifeCycleTest, SwipeFromLeftEdgePopsOnlyAboveRoot) {
    auto *nav = new ui::NavigationController(probe(QStringLiteral("a")));
    window->setRootViewController(nav);
    // The root has nothing to go back to, so the same gesture that pops further down leaves the
    // stack at 1.
    drag(window.get(), QPoint(5, 400), QPoint(200, 400));
    waitForAnimations();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    nav->pushViewController(probe(QStringLiteral("b")), false);
    // As long as the edge swipe and in the same direction, but starting at x 100, so only the
    // starting point differs.
    drag(window.get(), QPoint(100, 400), QPoint(300, 400));
    waitForAnimations();
    EXPECT_EQ(nav->viewControllers().size(), 2) << "a drag away from the edge does nothing";
    drag(window.get(), QPoint(5, 400), QPoint(200, 400));
    waitForAnimations();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    nav->pushViewController(probe(QStringLiteral("c")), false);
    nav->setInteractivePopEnabled(false);
    drag(window.get(), QPoint(5, 400), QPoint(200, 400));
    waitForAnimations();
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

// The swipe starts on whatever lies at the edge: a control that takes the press, a list that
// scrolls only the other way. It pops without tapping that control.
TEST_F(LifeCycleTest, SwipeFromLeftEdgePopsOverViewsThatTakeThePress) {
    auto *nav = new ui::NavigationController(probe(QStringLiteral("a")));
    window->setRootViewController(nav);
    // Each pass pushes one screen and the swipe pops it, so the second pass starts from the root
    // alone again.
    for (const bool list : {false, true}) {
        SCOPED_TRACE(list ? "a list" : "a button");
        auto *screen = probe(QStringLiteral("b"));
        nav->pushViewController(screen, false);
        QWidget *cover = nullptr;
        int taps = 0;
        if (list) {
            auto *scroll = new ui::ScrollView(screen->view());
            // As wide as the window and 5000 high, so the list can scroll only up and down and has
            // no use for a sideways drag.
            scroll->setContentSize(QSizeF(ui::Window::kSize.width(), 5000));
            cover = scroll;
        } else {
            auto *button = new ui::Button(screen->view());
            QObject::connect(button, &ui::Button::clicked, [&taps] { ++taps; });
            cover = button;
        }
        cover->setGeometry(screen->view()->rect());
        cover->show();
        // Makes sure that the press really lands on the cover; with some other widget on top the
        // case would prove nothing.
        ASSERT_EQ(window->childAt(QPoint(5, 400)), cover);
        drag(window.get(), QPoint(5, 400), QPoint(200, 400));
        waitForAnimations();
        EXPECT_EQ(nav->viewControllers().size(), 1);
        // Matters for the button: the press began on it, and the release must not count as a
        // click.
        EXPECT_EQ(taps, 0);
    }
}

} // namespace

// The bar is set up long before it has a size; what it was given shows once it is laid out.
TEST(NavigationBarTest, ItemsSetBeforeTheBarIsPlacedShowWhenItIs) {
    // There is no shared fixture here: the window has to be created after the bar is filled, so
    // the case builds its own.
    testsupport::TempHome home;
    auto *root = new ui::ViewController;
    root->setTitle(QStringLiteral("会展服务"));
    auto *nav = new ui::NavigationController(root);
    ui::NavigationBar *bar = nav->navigationBar();
    // Title, text attributes and right item are all set while the controller is in no window yet.
    bar->setTitleTextAttributes(ui::Font::system(18, QFont::Medium), Qt::black);
    auto *right = new ui::View;
    right->resize(30, 30);
    root->navigationItem()->setRightBarButtonItems({new ui::BarButtonItem(right, root)});
    // The bar knows its title before any layout; the checks after the window is shown are about
    // the label that draws it.
    EXPECT_EQ(bar->shownTitle(), QStringLiteral("会展服务"));

    ui::Window window;
    window.setRootViewController(nav);
    window.makeKeyAndVisible();
    auto *title = qobject_cast<QLabel *>(findByName(bar, QStringLiteral("navigationTitle")));
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), QStringLiteral("会展服务"));
    // A label placed while the bar had no size would keep a width of 0 even with the right text.
    EXPECT_GT(title->width(), 0);
    // Integer halves and centres round, so a centre up to 2 pixels off still counts as the middle.
    EXPECT_NEAR(title->geometry().center().x(), bar->width() / 2, 2);
    EXPECT_TRUE(right->isVisible());
    EXPECT_GT(right->x(), bar->width() / 2);
}
