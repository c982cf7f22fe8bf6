#pragma once

#include "app/session/AccountManager.h"
#include "app/shell/BaseViewController.h"
#include "app/shell/CustomNavigationController.h"
#include "support/AccountServiceTest.h"
#include "support/UiServiceScreenTest.h"

namespace testsupport {

// The app's screens pushed onto its navigation stack over an app screen, with the sample service
// and the account session; the account asks for the language of the test too.
class SessionScreenTest : public ScreenStackTest<AccountServiceTest, CustomNavigationController> {
protected:
    void SetUp() override {
        ScreenStackTest::SetUp();
        AccountManager::shared().account().is_en = language == u"en" ? 1 : 0;
    }
    CustomNavigationController *makeNavigation() override {
        return new CustomNavigationController(new BaseViewController);
    }

    // Signs `uid` in with a token the service issued, without a login.
    void signIn(const QString &uid = QStringLiteral("10001")) {
        AccountModel &account = AccountManager::shared().account();
        account.uid = uid;
        account.accessToken = service.issueToken(uid).token;
    }
    static QString hudText(const QWidget *view) { return shownHudText(view); }
};

} // namespace testsupport
