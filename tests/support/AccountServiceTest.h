#pragma once

// For test programs that link the account session (app/session and above).
#include "app/session/AccountManager.h"
#include "kit/net/QZNetworkConfig.h"
#include "platform/foundation/Keychain.h"
#include "support/ServiceFixture.h"

namespace testsupport {

// The sample service plus the account session installed as the request kit's session; the login
// screen is replaced by a record of the hints it would show. Restores all of it after.
class AccountServiceTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        AccountManager::shared().discardLoadedAccount();
        QZSessionBridge::install(&AccountManager::shared());
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
        AccountManager::setLoginPresenter(
            [this](std::function<void()>, const QString &hint) { presented << hint; });
    }
    void TearDown() override {
        AccountManager::setLoginPresenter({});
        QZSessionBridge::install(nullptr);
        platform::Keychain::waitForPending();
        AccountManager::shared().discardLoadedAccount();
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }

    QStringList presented;
};

// Signs the first sample account in through the service and waits until the session holds it.
inline void logInSampleAccount() {
    AccountManager::loginWithUserName(QStringLiteral("13800138000"),
                                      AccountManager::passwordEncrypt("sample-pass-1"), {}, {});
    ASSERT_TRUE(waitUntil([] { return !AccountManager::isNeedLogin(); }));
}

} // namespace testsupport
