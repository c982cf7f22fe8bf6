#pragma once

#include "app/session/AccountManager.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/QZSessionBridge.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/UserDefaults.h"
#include "support/ServiceFixture.h"
#include "support/WebTestSupport.h"

namespace testsupport {

// A shown window and the sample service with its test pages, the account session as the request
// kit's session and toasts shown by the HUD, in the language of the test (Chinese unless set
// before SetUp).
class SessionWebScreenTest : public WebScreenTest {
protected:
    void SetUp() override {
        WebScreenTest::SetUp();
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
        AccountManager::shared().discardLoadedAccount();
        QZSessionBridge::install(&AccountManager::shared());
        QZNetworkConfig::sharedConfig().baseUrl = service.baseUrl();
        QZToastSink::install(&m_toasts);
    }
    void TearDown() override {
        WebScreenTest::TearDown();
        QZToastSink::install(nullptr);
        QZSessionBridge::install(nullptr);
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        AccountManager::shared().discardLoadedAccount();
    }

    QString language = QStringLiteral("zh-Hans");

private:
    HUDToastSink m_toasts;
};

} // namespace testsupport
