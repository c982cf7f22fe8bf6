/*
 * Walks through the two-step password reset, from the login screen's forget button to signing in
 * with the new password. Step 1 collects the phone and the SMS code and hands them to step 2,
 * which checks the new password and sends the single reset request. SetUp() opens step 1, next()
 * moves on and complete() fills in and submits step 2, so they have to run in that order.
 */
#include "AccountFlowTest.h"

#include "account/ForgetCodeView.h"
#include "account/ForgetSuccessController.h"
#include "account/ForgetSuccessView.h"
#include "account/ForgetViewController.h"

using namespace testsupport;

namespace {

const QString kResetPath = QStringLiteral("usermember/user-api/reset-password");
const QString kSmsPath = QStringLiteral("sms/index/sms-code");
const QString kPhone = QStringLiteral("13800138000"); // the first sample account

class PasswordResetTest : public AccountFlowTest {
protected:
    void SetUp() override {
        AccountFlowTest::SetUp();
        login = presentLogin();
        ASSERT_TRUE(login);
        step1 = openFlow<ForgetViewController>(login, "forgetBtn");
        ASSERT_TRUE(step1);
        form1 = step1->codeView();
    }
    // Moves on to step 2 with the fields of step 1.
    ForgetSuccessController *next(const QString &phone, const QString &code) {
        fill(form1, "tfPhone", phone);
        fill(form1, "tfVerifyCode", code);
        tap(form1->nextBtn());
        waitForAnimations();
        auto *nav = qobject_cast<CustomNavigationController *>(window()->topLevelViewController());
        // Null when step 1 is still on top, which is how a test sees that the step was refused.
        return nav ? qobject_cast<ForgetSuccessController *>(nav->topViewController()) : nullptr;
    }
    void complete(ForgetSuccessController *step2, const QString &password, const QString &again) {
        fill(step2->forgetView(), "tfPassword", password);
        fill(step2->forgetView(), "tfPwdAgain", again);
        tap(step2->forgetView()->completeBtn());
    }

    // QPointers, so that a test can check whether a closed screen was really destroyed.
    QPointer<LoginViewController> login;
    QPointer<ForgetViewController> step1;
    QPointer<ForgetCodeView> form1;
};

TEST_F(PasswordResetTest, StepOneNeedsAPhoneForTheCodeAndACodeToGoOn) {
    tap(form1->btnGetCode());
    EXPECT_EQ(hudText(form1), "请输入手机号");
    EXPECT_EQ(form1->codeView(), nullptr);

    // The phone is filled in here, so the missing code alone holds the step back.
    EXPECT_EQ(next(kPhone, QString()), nullptr);
    EXPECT_EQ(hudText(form1), "请输入验证码");

    // Neither the phone nor the code is checked here: the reset request reports them.
    ForgetSuccessController *step2 = next(QString(), "000000");
    ASSERT_NE(step2, nullptr);
    EXPECT_EQ(step2->title(), "忘记密码(2/2)");
    EXPECT_TRUE(step2->phoneStr.isEmpty());
    EXPECT_EQ(step2->codeStr, "000000");
    complete(step2, "abcd1234", "abcd1234");
    ASSERT_TRUE(waitUntil([&] { return !service.requests(kResetPath).isEmpty(); }));
    EXPECT_TRUE(service.requests(kResetPath).first().field("phone").isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !hudText(step2->view()).isEmpty(); }));
    EXPECT_EQ(hudText(step2->view()), "请输入手机号码");
}

TEST_F(PasswordResetTest, StepTwoChecksRunInOrder) {
    ForgetSuccessController *step2 = next(kPhone, "000000");
    ASSERT_NE(step2, nullptr);
    // A mismatch is reported first: 1234 against 12345 gets that toast although 1234 is too short
    // as well. Eight digits or eight letters have an accepted length but lack the mix, so they
    // fail on format; 7 and 17 mixed characters fail on length.
    struct Case {
        const char *what;
        QString password, again, toast;
    } cases[] = {
        {"nothing typed", "", "", "请输入密码"},
        {"no repeat", "abcd1234", "", "请再次输入密码"},
        {"repeat differs", "1234", "12345", "两次密码输入不一致"},
        {"eight digits", "12345678", "12345678", "密码格式不正确"},
        {"eight letters", "abcdefgh", "abcdefgh", "密码格式不正确"},
        {"seven letters and digits", "abc1234", "abc1234", "密码长度错误"},
        {"seventeen letters and digits", "abcdefgh123456789", "abcdefgh123456789", "密码长度错误"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        complete(step2, c.password, c.again);
        EXPECT_EQ(hudText(step2->forgetView()), c.toast);
    }
    // Leaves time for a stray request to arrive, so the empty list shows that no case got past the
    // checks.
    pump(50);
    EXPECT_TRUE(service.requests(kResetPath).isEmpty());
}

TEST_F(PasswordResetTest, AResetWithTheSmsCodeClosesBothStepsAndTheNewPasswordSignsIn) {
    fill(form1, "tfPhone", kPhone);
    tap(form1->btnGetCode());
    confirmDialog(form1->codeView());
    // last() needs at least one entry, so the dialog has to be confirmed first: that is what sends
    // the SMS request.
    const auto sms = service.requests(kSmsPath).last();
    EXPECT_EQ(sms.field("type"), "reset");
    EXPECT_EQ(sms.field("phone_code"), "86");
    EXPECT_EQ(form1->btnGetCode()->currentTitle(), "60秒");
    // No message is really delivered, so the code is read from the service's own store by purpose,
    // country code and phone.
    const auto code = service.verifyCodes().smsCode("reset", "86", kPhone);
    ASSERT_TRUE(code.has_value());

    QPointer<ForgetSuccessController> step2 = next(kPhone, *code);
    ASSERT_TRUE(step2);
    complete(step2, "fresh-pass-9", "fresh-pass-9");
    // Looked for on the window because both steps close, and a toast on either of their views
    // would go with them.
    ASSERT_TRUE(waitUntil([&] { return hudText(window()) == "密码已找回，请重新登录"; }));
    waitForAnimations();
    releasePending();
    EXPECT_EQ(window()->topLevelViewController(), login);
    EXPECT_TRUE(step1.isNull());
    EXPECT_TRUE(step2.isNull());

    const auto sent = service.requests(kResetPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].form().keys(),
              QStringList({"code", "is_en", "password", "phone", "scenario"}));
    EXPECT_EQ(sent[0].field("scenario"), "register_phone");
    EXPECT_EQ(sent[0].field("is_en"), "0");
    EXPECT_EQ(sent[0].field("code"), *code);
    EXPECT_EQ(sent[0].field("password"), AccountManager::passwordEncrypt("fresh-pass-9"));

    // Stays unset until the reply handler runs, so the wait can tell a missing reply from a
    // refused login.
    std::optional<bool> signedIn;
    AccountManager::loginWithUserName(
        kPhone, AccountManager::passwordEncrypt("fresh-pass-9"), loginCaptcha(),
        [&](const std::optional<AccSigninResp> &reply) { signedIn = reply && reply->success; }, {});
    ASSERT_TRUE(waitUntil([&] { return signedIn.has_value(); }));
    EXPECT_TRUE(*signedIn);
}

TEST_F(PasswordResetTest, AWrongCodeIsReportedAtStepTwoWhichStaysAndItsBackItemReturns) {
    QPointer<ForgetSuccessController> step2 = next(kPhone, "999999");
    ASSERT_TRUE(step2);
    complete(step2, "abcd1234", "abcd1234");
    ASSERT_TRUE(waitUntil([&] { return hudText(step2->view()) == "短信验证码错误或已过期"; }));
    EXPECT_TRUE(step2->isOnScreen());
    EXPECT_EQ(step2->forgetView()->tfPassword()->text(), "abcd1234");

    // Called on step 1's form while step 2 is on top: it takes step 2 away and leaves step 1 with
    // what was typed there.
    form1->actionReturn();
    waitForAnimations();
    releasePending();
    EXPECT_TRUE(step2.isNull());
    ASSERT_TRUE(step1);
    EXPECT_TRUE(step1->isOnScreen());
    EXPECT_EQ(form1->tfVerifyCode()->text(), "999999");
}

} // namespace
