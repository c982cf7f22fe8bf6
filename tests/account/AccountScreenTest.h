#pragma once

#include "account/LoginViewController.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/ui/Hud.h"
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
};

} // namespace testsupport
