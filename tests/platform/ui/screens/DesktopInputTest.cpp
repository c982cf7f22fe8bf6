/*
 * Sends Escape, Alt+Left and wheel events into a window and checks which layer reacts. The key
 * cases form a table: a row arranges covers over a navigation stack, one key is pressed, and then
 * the stack's depth, what is still up and the handlers that ran are compared. Handlers report
 * through the fixture's journal. The key cases share one window and one stack, so the loop resets
 * both around each case, while the wheel cases build a fresh list every time.
 */
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/overlays/PopupView.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <functional>

using namespace testsupport;

namespace {

enum class Key { Escape, AltLeft };

// What the keys act on: a stack of two screens in the window, and what a case puts over it.
class DesktopInputTest : public ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        nav = new ui::NavigationController(new ui::ViewController);
        window->setRootViewController(nav);
        waitForAnimations();
    }

    // Sends the key where the keyboard would, to the focused widget, and falls back to the window
    // when nothing in it has focus. It returns only after animations and pending releases are
    // done, so the caller can check the final state at once.
    void press(Key key) {
        QWidget *target = QApplication::focusWidget();
        // The focus widget is application-wide and may belong to another window.
        if (!target || target->window() != window.get())
            target = window.get();
        if (key == Key::Escape)
            QTest::keyClick(target, Qt::Key_Escape);
        else
            QTest::keyClick(target, Qt::Key_Left, Qt::AltModifier);
        waitForAnimations();
        releasePending();
    }

    void pushScreen() {
        nav->pushViewController(new ui::ViewController, false);
        waitForAnimations();
    }

    // The two actions write different words, so the journal tells which one a key ran. Without a
    // cancel action there is only "ok", which no case expects from a key.
    ui::AlertController *presentAlert(ui::AlertController::Style style, bool withCancel) {
        auto *alert =
            new ui::AlertController(QStringLiteral("title"), QStringLiteral("message"), style);
        alert->addAction({QStringLiteral("OK"), ui::AlertAction::Style::Default,
                          [this] { journal << QStringLiteral("ok"); }});
        if (withCancel)
            alert->addAction({QStringLiteral("Cancel"), ui::AlertAction::Style::Cancel,
                              [this] { journal << QStringLiteral("cancel"); }});
        EXPECT_TRUE(nav->topViewController()->presentViewController(alert, false));
        waitForAnimations();
        return alert;
    }

    // The argument has three states. nullopt leaves the popup's own Escape behaviour, which hides
    // it; a callable replaces that and the popup stays up; an empty function is set as well and
    // makes Escape do nothing.
    ui::PopupView *showPopup(std::optional<std::function<void()>> escapeAction) {
        auto *popup = new ui::PopupView(ui::PopupView::Kind::Alert);
        popup->setHidesOnOutsideTap(false);
        if (escapeAction)
            popup->setEscapeAction(*escapeAction);
        popup->show(window.get(), false);
        return popup;
    }

    // A presented stack of `screens` screens whose first one shows a close control.
    ui::NavigationController *presentStack(int screens) {
        auto *first = new ui::ViewController;
        auto *close = new ui::Button(first->view());
        close->setGeometry(10, 10, 40, 40);
        // The case expects "close" in the journal, so Escape has to go through this button's
        // clicked signal; a direct dismissal would leave the journal empty.
        ui::Window::setCloseControl(close);
        QObject::connect(close, &ui::Button::clicked, first, [this, first] {
            journal << QStringLiteral("close");
            first->dismissViewController(false);
        });
        auto *presented = new ui::NavigationController(first);
        // Counts from 1 because the first screen is already the root: for two screens one push is
        // made.
        for (int i = 1; i < screens; ++i)
            presented->pushViewController(new ui::ViewController, false);
        EXPECT_TRUE(nav->topViewController()->presentViewController(presented, false));
        waitForAnimations();
        return presented;
    }

    ui::NavigationController *nav = nullptr;
    QStringList journal;
};

// The keys do what the edge swipe and the covers' cancel controls do, and nothing else.
TEST_F(DesktopInputTest, EscapeAndAltLeftActAsTheSwipeBackAndTheCancelControl) {
    struct Outcome {
        // A presented stack does not count here: presentStack(2) still leaves 1.
        int stack;       // screens on the window's root stack
        bool covered;    // an alert, popup or presented screen still up
        QStringList ran; // handlers the key ran
    };
    struct Case {
        const char *name;
        Key key;
        // Takes the fixture by pointer. The fixture's members are public for this: a test body
        // lives in a derived class, which may not reach protected members through a pointer to the
        // base.
        std::function<void(DesktopInputTest *)> arrange;
        Outcome outcome;
    };
    const Case cases[] = {
        {"Escape on a pushed screen pops it",
         Key::Escape,
         [](auto *t) { t->pushScreen(); },
         {1, false, {}}},
        {"Alt+Left on a pushed screen pops it",
         Key::AltLeft,
         [](auto *t) { t->pushScreen(); },
         {1, false, {}}},
        {"Escape on the root does nothing", Key::Escape, [](auto *) {}, {1, false, {}}},
        {"Alt+Left on the root does nothing", Key::AltLeft, [](auto *) {}, {1, false, {}}},
        {"a stack whose swipe is off keeps its screen",
         Key::Escape,
         [](auto *t) {
             t->pushScreen();
             // The switch for the swipe governs the keys too, so the pushed screen stays and the
             // depth remains 2.
             t->nav->setInteractivePopEnabled(false);
         },
         {2, false, {}}},
        {"Escape on an alert runs its cancel action, the screen under it stays",
         Key::Escape,
         [](auto *t) {
             // The pushed screen is there to show that the key is spent on the alert: if it also
             // went back, the depth would be 1 instead of 2.
             t->pushScreen();
             t->presentAlert(ui::AlertController::Style::Alert, true);
         },
         {2, false, {"cancel"}}},
        {"Escape on an alert without a cancel action leaves it up",
         Key::Escape,
         [](auto *t) { t->presentAlert(ui::AlertController::Style::Alert, false); },
         {1, true, {}}},
        {"Escape on an action sheet runs its cancel action",
         Key::Escape,
         [](auto *t) { t->presentAlert(ui::AlertController::Style::ActionSheet, true); },
         {1, false, {"cancel"}}},
        {"Alt+Left under an alert pops nothing and closes nothing",
         Key::AltLeft,
         [](auto *t) {
             t->pushScreen();
             t->presentAlert(ui::AlertController::Style::Alert, true);
         },
         {2, true, {}}},
        {"Escape hides a popup, the screen under it stays",
         Key::Escape,
         [](auto *t) {
             t->pushScreen();
             t->showPopup(std::nullopt);
         },
         {2, false, {}}},
        {"Escape on a popup that names its cancel choice makes that choice",
         Key::Escape,
         [](auto *t) { t->showPopup([t] { t->journal << QStringLiteral("choice"); }); },
         {1, true, {"choice"}}},
        {"Escape on a popup closed only by its buttons leaves it up",
         Key::Escape,
         [](auto *t) { t->showPopup(std::function<void()>()); },
         {1, true, {}}},
        {"Escape presses the close item of a presented screen",
         Key::Escape,
         [](auto *t) { t->presentStack(1); },
         {1, false, {"close"}}},
        {"Escape on a presented stack of two goes back in it first",
         Key::Escape,
         [](auto *t) { t->presentStack(2); },
         {1, true, {}}},
        {"Alt+Left never closes a presented screen",
         Key::AltLeft,
         [](auto *t) { t->presentStack(1); },
         {1, true, {}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before may have left: a pushed screen and a swipe that is switched
        // off.
        nav->popToRootViewController(false);
        nav->setInteractivePopEnabled(true);
        journal.clear();
        c.arrange(this);
        press(c.key);
        EXPECT_EQ(nav->viewControllers().size(), c.outcome.stack);
        // Hidden popups can still be children of the window, hence the isShown() test below.
        const auto popups = window->findChildren<ui::PopupView *>();
        // Alerts and presented stacks change the top-level controller; popups are shown on the
        // window without being presented, so they are looked for separately.
        bool covered = window->topLevelViewController() != nav;
        for (ui::PopupView *p : popups)
            covered = covered || p->isShown();
        EXPECT_EQ(covered, c.outcome.covered);
        EXPECT_EQ(journal, c.outcome.ran);
        // Clear what stayed up for the next case.
        for (ui::PopupView *p : popups)
            p->hide(false);
        if (window->topLevelViewController() != nav)
            nav->dismissViewController(false);
        waitForAnimations();
        releasePending();
    }
}

// A list that runs only across scrolls with the plain vertical wheel as desktop lists do; a pager
// and a list that fits leave the wheel to what holds them.
TEST_F(DesktopInputTest, AVerticalWheelScrollsAListThatRunsOnlyAcross) {
    struct Case {
        const char *name;
        QSizeF content;
        bool paging;
        // In Qt's units of an eighth of a degree, 120 is one notch of a common wheel; negative y
        // turns towards the user.
        QPoint angle;
        QPointF offset; // after one notch
        // False when the list had nothing to scroll, also at its end: a wheel up at offset 0 is
        // left unaccepted.
        bool accepted;
    };
    const Case cases[] = {
        {"a row of tabs wider than the bar", {1000, 50}, false, {0, -120}, {60, 0}, true},
        {"the wheel up at the start stays there", {1000, 50}, false, {0, 120}, {0, 0}, false},
        {"a sideways wheel on the row", {1000, 50}, false, {-120, 0}, {60, 0}, true},
        {"a pager turns by swipes only", {1125, 50}, true, {0, -120}, {0, 0}, false},
        {"a row that fits", {300, 50}, false, {0, -120}, {0, 0}, false},
        {"a column takes the wheel downwards", {375, 2000}, false, {0, -120}, {0, 60}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *list = new ui::ScrollView(window.get());
        // Content 50 high gets a list 50 high, so nothing can scroll down. The column, 2000 high,
        // gets a list of 350 and has 1650 left to scroll.
        list->setGeometry(0, 100, 375, 50 + (c.content.height() > 50 ? 300 : 0));
        list->setContentSize(c.content);
        list->setPagingEnabled(c.paging);
        list->show();
        const QPointF at(20, 20);
        // An empty pixel delta and no scroll phase make this a plain mouse wheel rather than a
        // touchpad gesture.
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), c.angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns and does not take the event, so it can live on the
        // stack and be asked for its accepted flag afterwards.
        QApplication::sendEvent(list, &wheel);
        EXPECT_EQ(list->contentOffset(), c.offset);
        EXPECT_EQ(wheel.isAccepted(), c.accepted);
        // The next list takes the same place in the window, so this one must be gone first.
        delete list;
    }
}

} // namespace
