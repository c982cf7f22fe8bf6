#include "AppComposition.h"
#include "account/LoginViewController.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/BaseParam.h"
#include "kit/ui/ApplicationExtension.h"
#include "platform/foundation/Keychain.h"
#include "platform/ui/screens/Window.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"

namespace {

class LoginGateTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        AccountManager::shared().discardLoadedAccount();
        composeApp();
        delegate = std::make_unique<AppDelegate>();
        delegate->didFinishLaunchingWithOptions();
        testsupport::waitForAnimations();
    }
    void TearDown() override {
        // The app goes first, then pending work and keychain operations are waited out, and the
        // loaded account is dropped after that, so late work cannot touch the next test's account.
        delegate.reset();
        testsupport::releasePending();
        platform::Keychain::waitForPending();
        AccountManager::shared().discardLoadedAccount();
        ServiceTest::TearDown();
    }
    static ui::ViewController *top() { return ApplicationExtension::topViewController(); }

    std::unique_ptr<AppDelegate> delegate;
};

} // namespace

TEST_F(LoginGateTest, SignedOutMeansNoTokenOrAnEmptyOne) {
    EXPECT_TRUE(AccountManager::isNeedLogin());
    AccountManager::shared().account().accessToken = "";
    EXPECT_TRUE(AccountManager::isNeedLogin());
    // With an empty token in the account, a new parameter set carries a null token, not an empty
    // string.
    EXPECT_TRUE(BaseParam{}.token.isNull());
    AccountManager::shared().account().accessToken = "t";
    EXPECT_FALSE(AccountManager::isNeedLogin());
}

TEST_F(LoginGateTest, PresentsOneLoginScreenAndDropsALaterCompletion) {
    int completions = 0;
    AccountManager::showLoginView([&] { ++completions; });
    testsupport::waitForAnimations();
    auto *login = qobject_cast<LoginViewController *>(top());
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->loginSuccess);

    // A second request while the login screen is up changes nothing. Had its completion been kept,
    // the count would end at 10 or 11 instead of 1.
    AccountManager::showLoginView([&] { completions += 10; });
    testsupport::waitForAnimations();
    EXPECT_EQ(top(), login);
    EXPECT_EQ(login->presentedViewController(), nullptr);
    login->loginSuccess();
    EXPECT_EQ(completions, 1);
}

TEST_F(LoginGateTest, EndOfSessionClearsTheTokenAndShowsTheLoginScreenWithItsCause) {
    AccountManager::shared().account().accessToken = "about-to-expire";
    AccountManager::shared().endSession(QStringLiteral("登录失败，请手动重试"));
    testsupport::waitForAnimations();
    EXPECT_TRUE(AccountManager::isNeedLogin());
    auto *login = qobject_cast<LoginViewController *>(top());
    ASSERT_TRUE(login);
    // A login screen shown by the end of a session has no completion attached, unlike one from
    // showLoginView() with a callback.
    EXPECT_FALSE(login->loginSuccess);
    // The cause in the interface language.
    EXPECT_TRUE(testsupport::findByText(login->view(), LocalizedText("登录失败，请手动重试")));
}
