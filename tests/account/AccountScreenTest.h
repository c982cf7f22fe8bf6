#pragma once

#include "AppComposition.h"
#include "account/LoginViewController.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppDelegate.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"

#include <memory>

namespace testsupport {

// The whole app launched against the sample service in the test's own data folder, in the
// language of the test (Chinese unless set before SetUp).
class AccountScreenTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
        composeApp();
        AccountManager::shared().discardLoadedAccount();
        QZSessionBridge::install(&AccountManager::shared());
        delegate = std::make_unique<AppDelegate>();
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions());
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
        waitForAnimations();
    }
    void TearDown() override {
        if (HasFailure() && delegate && delegate->window()) {
            const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
            renderToPng(delegate->window(), QStringLiteral("failed-%1-%2")
                                                .arg(QString::fromLatin1(info->test_suite_name()),
                                                     QString::fromLatin1(info->name())));
        }
        delegate.reset();
        releasePending();
        QZSessionBridge::install(nullptr);
        platform::Keychain::waitForPending();
        AccountManager::shared().discardLoadedAccount();
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }

    ui::Window *window() const { return delegate->window(); }

    // The text of the HUD that `view` shows, or a null text.
    static QString hudText(const QWidget *view) {
        const ui::Hud *hud = ui::Hud::forView(view);
        return hud ? hud->text() : QString();
    }

    // The answer of a captcha the service issued.
    QString answerOf(const QString &rand) const {
        const auto captcha = service.verifyCodes().captcha(rand);
        return captcha ? captcha->answer : QString();
    }

    QString language = QStringLiteral("zh-Hans");
    std::unique_ptr<AppDelegate> delegate;
};

} // namespace testsupport
