/*
 * Drives the HUD helpers on the view of a bare screen and reads the result back through
 * ui::Hud::forView, which gives null once the view has no HUD. Toast time comes from the fixture's
 * manual clock, so the tests step through it without real waiting. They cover how long a toast
 * lasts, one HUD per view, whether touches pass, and the toast sink, which ends in the same HUD.
 */
#include "kit/ui/HUDProgress.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/UiTestSupport.h"

using namespace testsupport;

namespace {

class HUDProgressTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        screen = new ui::ViewController;
        window->setRootViewController(screen);
    }
    ManualClock clock;
    ui::ViewController *screen = nullptr;
};

// The three cases fit 1500 ms plus 50 ms per character: 0 characters give 1500, 3 give 1650 and 20
// give 2500.
TEST_F(HUDProgressTest, ToastHidesAfterItsTime) {
    struct Case {
        QString text;
        int ms;
    } cases[] = {{QString(), 1500}, {QString(20, u'字'), 2500}, {QStringLiteral("abc"), 1650}};
    for (const Case &c : cases) {
        HUDProgress::showToastText(screen->view(), c.text);
        // Stops one millisecond short, where the toast must still be up, so the single step that
        // follows pins the exact end.
        clock.advance(c.ms - 1);
        ASSERT_NE(ui::Hud::forView(screen->view()), nullptr) << c.ms;
        clock.advance(1);
        EXPECT_EQ(ui::Hud::forView(screen->view()), nullptr) << c.ms;
    }
}

TEST_F(HUDProgressTest, EachShowReplacesTheViewsHud) {
    QWidget *view = screen->view();
    HUDProgress::showIndicatorWithText(view, QStringLiteral("loading"));
    ui::Hud *spinner = ui::Hud::forView(view);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->mode(), ui::Hud::Mode::Indeterminate);
    clock.advance(60000);
    EXPECT_EQ(ui::Hud::forView(view), spinner) << "a spinner stays until dismissed";

    HUDProgress::showToastText(view, QStringLiteral("first"));
    EXPECT_EQ(ui::Hud::forView(view)->mode(), ui::Hud::Mode::Text);
    clock.advance(1000);
    HUDProgress::showToastText(view, QStringLiteral("second"));
    EXPECT_EQ(ui::Hud::forView(view)->text(), QStringLiteral("second"));
    clock.advance(700);
    ASSERT_NE(ui::Hud::forView(view), nullptr) << "the first toast's hide does not take the new";
    releasePending();
    EXPECT_EQ(view->findChildren<ui::Hud *>().size(), 1);

    // Made after the count above, because findChildren also searches nested children and would
    // find this view's HUD. It sits on the stack and is destroyed before its parent, as a Qt child
    // on the stack must be.
    ui::View other(view);
    HUDProgress::showToastText(&other, QStringLiteral("other"));
    HUDProgress::dismissHUD(view);
    EXPECT_EQ(ui::Hud::forView(view), nullptr);
    EXPECT_NE(ui::Hud::forView(&other), nullptr) << "views are independent";
}

TEST_F(HUDProgressTest, ToastLetsTouchesThroughSpinnerBlocksThem) {
    auto *button = new ui::Button(screen->view());
    button->setGeometry(100, 300, 175, 200);
    button->show();
    int taps = 0;
    QObject::connect(button, &ui::Button::clicked, [&] { ++taps; });

    HUDProgress::showToastText(screen->view(), QStringLiteral("toast"));
    tap(button);
    EXPECT_EQ(taps, 1);
    // The spinner takes the toast's place and holds back the tap even with an empty text, so the
    // count stays at 1.
    HUDProgress::showIndicatorWithText(screen->view(), QString());
    tap(button);
    EXPECT_EQ(taps, 1);
    HUDProgress::dismissHUD(screen->view());
    waitForAnimations();
    tap(button);
    EXPECT_EQ(taps, 2);
}

TEST_F(HUDProgressTest, ToastSinkShowsThroughTheHud) {
    HUDToastSink sink;
    sink.showToast(screen->view(), QStringLiteral("网络错误"));
    ASSERT_NE(ui::Hud::forView(screen->view()), nullptr);
    EXPECT_EQ(ui::Hud::forView(screen->view())->text(), QStringLiteral("网络错误"));
}

} // namespace
