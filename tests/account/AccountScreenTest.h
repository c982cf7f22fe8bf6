#pragma once

#include "account/LoginViewController.h"
#include "app/session/AccountManager.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/ui/overlays/Hud.h"
#include "support/UiAppScreenTest.h"

namespace testsupport {

// The whole app launched against the sample service in the test's own data folder, in the
// language of the test (Chinese unless set before SetUp).
class AccountScreenTest : public AppScreenTest {
protected:
    // The answer of a captcha the service issued.
    QString answerOf(const QString &rand) const {
        const auto captcha = service.verifyCodes().captcha(rand);
        return captcha ? captcha->answer : QString();
    }
    // A captcha answered as the login screen would send it: once the login screen has shown
    // one, the service signs nobody in by password without one.
    AccountManager::Captcha loginCaptcha() {
        const auto &captcha = service.verifyCodes().issueCaptcha(QString());
        return AccountManager::Captcha{captcha.answer, captcha.rand};
    }
};

} // namespace testsupport
