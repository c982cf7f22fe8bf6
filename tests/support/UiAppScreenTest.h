#pragma once

#include "AppComposition.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppDelegate.h"
#include "kit/net/QZNetworkConfig.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/screens/Window.h"
#include "support/AccountServiceTest.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"

#include <memory>

namespace testsupport {

// The whole app launched against the sample service in the test's own data folder, in the
// language of the test (Chinese unless set before SetUp). Link brevan_app.
class AppScreenTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
        composeApp();
        AccountManager::shared().discardLoadedAccount();
        QZSessionBridge::install(&AccountManager::shared());
        beforeLaunch();
        delegate = std::make_unique<AppDelegate>();
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions());
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
        waitForAnimations();
    }
    void TearDown() override {
        saveFailureScreenshot(delegate ? delegate->window() : nullptr);
        delegate.reset();
        releasePending();
        afterQuit();
        QZSessionBridge::install(nullptr);
        platform::Keychain::waitForPending();
        AccountManager::shared().discardLoadedAccount();
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }
    // Hooks around the app's life: with the session in place before the launch, after the quit.
    virtual void beforeLaunch() {}
    virtual void afterQuit() {}

    ui::Window *window() const { return delegate->window(); }

    QString language = QStringLiteral("zh-Hans");
    std::unique_ptr<AppDelegate> delegate;

public:
    // Signs the first sample account in and rebuilds the app, as a login without a completion.
    void signIn() {
        logInSampleAccount();
        if (HasFatalFailure())
            return;
        delegate->reloadApp();
        waitForAnimations();
        releasePending();
    }
};

} // namespace testsupport
