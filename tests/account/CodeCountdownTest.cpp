#include "account/CodeCountdown.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/views/Button.h"
#include "support/UiTestSupport.h"

#include <QPointer>

using namespace testsupport;

namespace {

class CodeCountdownTest : public HomeTest {
protected:
    ManualClock clock;
    // Must stay above button: members are initialised in declaration order, and the button takes
    // form.get() as its parent.
    std::unique_ptr<ui::View> form = std::make_unique<ui::View>();
    ui::Button *button = new ui::Button(form.get());
};

TEST_F(CodeCountdownTest, SixtyOneSecondStepsThenTheButtonComesBack) {
    auto *countdown = new CodeCountdown(button, CodeCountdown::plainTitles(), form.get());
    countdown->setGetCodeState();
    EXPECT_EQ(button->title(), "获取验证码");
    countdown->handleTimer();
    // The checks come before the clock moves, so 60 shows at once and the step taken at 1 lands on
    // 0.
    for (unsigned left = 60; left >= 1; --left) {
        SCOPED_TRACE(left);
        EXPECT_EQ(button->title(), QStringLiteral("%1秒").arg(left));
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(countdown->count(), left);
        clock.advance(1000);
    }
    EXPECT_EQ(countdown->count(), 0u);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->title(), "获取验证码");
    clock.advance(5000);
    EXPECT_EQ(countdown->count(), 0u);
}

TEST_F(CodeCountdownTest, ASecondStartRestartsOnOneTimer) {
    auto *countdown = new CodeCountdown(button, CodeCountdown::plainTitles(), form.get());
    countdown->handleTimer();
    clock.advance(20000);
    EXPECT_EQ(countdown->count(), 40u);
    countdown->handleTimer();
    EXPECT_EQ(button->title(), "60秒");
    clock.advance(1000);
    EXPECT_EQ(countdown->count(), 59u); // one step per second: the first timer is gone
    // Counted from the restart, 1 + 58 = 59 seconds have passed, leaving 1; the 20 seconds of the
    // first run no longer matter.
    clock.advance(58000);
    EXPECT_EQ(countdown->count(), 1u);
    clock.advance(1000);
    EXPECT_TRUE(button->isEnabled());
    clock.advance(60000);
    EXPECT_EQ(countdown->count(), 0u);
}

TEST_F(CodeCountdownTest, StopsWhenItsFormGoes) {
    // A QPointer turns null when its object is destroyed, so it can still be tested after
    // form.reset().
    QPointer<CodeCountdown> countdown =
        new CodeCountdown(button, CodeCountdown::plainTitles(), form.get());
    countdown->handleTimer();
    clock.advance(3000);
    form.reset();
    EXPECT_TRUE(countdown.isNull());
    clock.advance(60000); // the pending tick is dropped with its form
}

TEST_F(CodeCountdownTest, LocalizedTitlesFollowTheInterfaceLanguage) {
    platform::UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
    auto *countdown = new CodeCountdown(button, CodeCountdown::localizedTitles(), form.get());
    countdown->handleTimer();
    EXPECT_EQ(button->title(), "60s");
    clock.advance(60000);
    EXPECT_EQ(button->title(), "Get code");
}

} // namespace
