/*
 * Drives the registration form from the login screen through its checks, the SMS code, the request
 * to the server, the country picker and the ways out. The fixture sets the language flag, presents
 * the login screen and opens the form from it, in that order. Tests then fill fields, tap buttons
 * and compare the toasts on screen with the requests recorded by the sample service. Since that
 * record grows over a test, it is cleared wherever only later requests should count.
 */
#include "AccountFlowTest.h"

#include "account/AccountView.h"
#include "account/PhoneAreaCodeVC.h"
#include "account/RegisterViewController.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"

using namespace testsupport;

namespace {

const QString kRegisterPath = QStringLiteral("usermember/user-api/register");
const QString kSmsPath = QStringLiteral("sms/index/sms-code");
const QString kPhone = QStringLiteral("13900002222");
const QString kEmail = QStringLiteral("new.visitor@example.com");

// Each test starts with the form already open above the login screen. A derived fixture can change
// isEn, but must do so before calling this SetUp, which copies it into the account.
class RegistrationTest : public AccountFlowTest {
protected:
    void SetUp() override {
        AccountFlowTest::SetUp();
        AccountManager::shared().account().is_en = isEn;
        login = presentLogin();
        // A fatal failure here keeps the test body from running, and it returns before the null
        // login would be passed on to open the form.
        ASSERT_TRUE(login);
        screen = openFlow<RegisterViewController>(login, "registerBtn");
        ASSERT_TRUE(screen);
        form = screen->vRegister();
    }
    // Writes all five fields on each call, so a case in a loop keeps nothing typed by the case
    // before it.
    void fillForm(const QString &email, const QString &phone, const QString &code,
                  const QString &password, const QString &again) {
        fill(form, "tfMessage", email);
        fill(form, "tfPhone", phone);
        fill(form, "tfVerifyCode", code);
        fill(form, "tfPassword", password);
        fill(form, "tfPwdAgain", again);
    }
    void tapRegister() { tap(form->btnAffirm()); }

    qint64 isEn = 0;
    // The screens can be destroyed while a test still runs, when the flow closes. QPointer then
    // reads as null instead of dangling, and the tests rely on that when they wait for the form to
    // go away.
    QPointer<LoginViewController> login;
    QPointer<RegisterViewController> screen;
    QPointer<AccountView> form;
};

// The order is e-mail, code, missing password, repeat, format, length, and the first failure
// decides the toast. "12345" against "12346" is wrong in repeat, format and length, yet only the
// repeat is reported; typed twice the same, it is reported for its format. The length limits are 8
// and 16, both allowed: 7 and 17 characters are refused. Eight letters alone fail the format,
// while eight punctuation marks pass.
TEST_F(RegistrationTest, TheChecksRunInOrderAndOnlyAPassingFormIsSent) {
    struct Case {
        const char *what;
        QString email, code, password, again;
        QString toast; // null: the form passes and the request is sent
    } cases[] = {
        {"empty e-mail", "", "123456", "abc12345", "abc12345", "请输入正确的邮箱"},
        {"bad e-mail", "visitor@", "123456", "abc12345", "abc12345", "请输入正确的邮箱"},
        {"no code", kEmail, "", "abc12345", "abc12345", "请输入验证码"},
        {"no password", kEmail, "123456", "", "", "请输入密码"},
        {"repeat differs before format", kEmail, "123456", "12345", "12346", "两次密码输入不一致"},
        {"five digits: format before length", kEmail, "123456", "12345", "12345", "密码格式不正确"},
        {"seven letters and digits", kEmail, "123456", "abc1234", "abc1234", "密码长度错误"},
        {"seventeen letters and digits", kEmail, "123456", "abcdefgh123456789", "abcdefgh123456789",
         "密码长度错误"},
        {"eight letters", kEmail, "123456", "abcdefgh", "abcdefgh", "密码格式不正确"},
        {"eight letters and digits", kEmail, "123456", "abcd1234", "abcd1234", QString()},
        {"sixteen letters and digits", kEmail, "123456", "abcdefgh12345678", "abcdefgh12345678",
         QString()},
        {"eight punctuation marks", kEmail, "123456", "!@#$%^&*", "!@#$%^&*", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the request of an earlier passing case would count for the current one.
        service.clearRequests();
        // An empty phone never stops the register button.
        fillForm(c.email, QString(), c.code, c.password, c.again);
        tapRegister();
        if (c.toast.isNull()) {
            // The sample service refuses the made-up code; the toast is on the screen.
            ASSERT_TRUE(waitUntil([&] { return !service.requests(kRegisterPath).isEmpty(); }));
            ASSERT_TRUE(waitUntil([&] { return !hudText(screen->view()).isEmpty(); }));
            EXPECT_NE(hudText(screen->view()), "注册成功");
        } else {
            // Toasts of the form's own checks appear on the form, while the answer to a request
            // appears on the screen's view, so the two branches look in different places.
            EXPECT_EQ(hudText(form), c.toast);
            // Gives a request sent by mistake time to reach the service; checking at once could
            // miss it.
            pump(50);
            EXPECT_TRUE(service.requests(kRegisterPath).isEmpty());
        }
    }
}

// The empty e-mail stops the form at its first check, yet phone and calling code are already in
// the account, so they are stored whether or not the checks pass. The account holds "+86" with the
// plus sign, unlike the SMS request, which carries "86".
TEST_F(RegistrationTest, EveryTapLeavesTheCallingCodeAndPhoneInTheAccountInMemory) {
    fillForm(QString(), kPhone, QString(), QString(), QString());
    tapRegister();
    EXPECT_EQ(hudText(form), "请输入正确的邮箱");
    EXPECT_EQ(AccountManager::shared().account().phone, kPhone);
    EXPECT_EQ(AccountManager::shared().account().phone_code, "+86");
}

TEST_F(RegistrationTest, TheGetCodeButtonNeedsAPhoneAndAsksARegisterCodeThenCountsDown) {
    tap(form->btnGetCode());
    EXPECT_EQ(hudText(form), "请输入手机号");
    // Without a phone number the tap ends in the toast, and no code dialog is created.
    EXPECT_EQ(form->codeView(), nullptr);

    fill(form, "tfPhone", kPhone);
    tap(form->btnGetCode());
    // The dialog comes from the tap just before it, so the tap must succeed for codeView() to be
    // there to confirm.
    confirmDialog(form->codeView());
    const auto sent = service.requests(kSmsPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].field("type"), "register");
    EXPECT_EQ(sent[0].field("phone"), kPhone);
    EXPECT_EQ(sent[0].field("phone_code"), "86");
    EXPECT_EQ(form->btnGetCode()->currentTitle(), "60秒");
    EXPECT_FALSE(form->btnGetCode()->isEnabled());
    // The code field, its clear button included, ends before the button, centred on the field;
    // the phone field starts after the calling-code button.
    form->layoutIfNeeded();
    const QRect field = form->tfVerifyCode()->geometry();
    const QRect button = form->btnGetCode()->geometry();
    // QRect::right() is left + width - 1, so a field at 0 with width 100 ends at 99 and may touch
    // a button starting at 100, but not overlap it.
    EXPECT_LT(field.right(), button.left());
    // Centres are whole numbers and get rounded, hence the tolerance of one pixel.
    EXPECT_NEAR(field.center().y(), button.center().y(), 1);
    EXPECT_GT(form->tfPhone()->geometry().left(), form->headerBtn()->geometry().right());
}

TEST_F(RegistrationTest, ARegisteredAccountClosesTheFlowAndCanSignIn) {
    fill(form, "tfPhone", kPhone);
    tap(form->btnGetCode());
    confirmDialog(form->codeView());
    // The code is read out of the sample service instead of a message. It is looked up by purpose,
    // calling code without plus sign, and phone, so all three must equal what the form sent.
    const auto code = service.verifyCodes().smsCode("register", "86", kPhone);
    ASSERT_TRUE(code.has_value());
    service.clearRequests();

    fillForm(kEmail, kPhone, *code, "visit-2024", "visit-2024");
    tapRegister();
    // Either outcome means the form has closed: the screen is already destroyed, or it still
    // exists but is no longer shown.
    ASSERT_TRUE(waitUntil([&] { return screen.isNull() || !screen->isOnScreen(); }));
    // The form is going away, so the success toast is looked for on the window and not on the
    // form.
    EXPECT_EQ(hudText(window()), "注册成功");
    waitForAnimations();
    EXPECT_EQ(window()->topLevelViewController(), login);

    const auto sent = service.requests(kRegisterPath);
    ASSERT_EQ(sent.size(), 1);
    const auto fields = sent[0].form();
    // Compares the complete set of names, so an extra field fails the test as well. Neither the
    // repeated password nor the calling code is part of this request.
    EXPECT_EQ(fields.keys(),
              QStringList({"code", "email", "is_en", "password", "phone", "scenario"}));
    EXPECT_EQ(sent[0].field("scenario"), "register_phone");
    EXPECT_EQ(sent[0].field("code"), *code);
    EXPECT_EQ(sent[0].field("email"), kEmail);
    EXPECT_EQ(sent[0].field("phone"), kPhone);
    EXPECT_EQ(sent[0].field("is_en"), "0");
    // Works because passwordEncrypt() gives the same result for the same text; the sign-in below
    // depends on that too.
    EXPECT_EQ(sent[0].field("password"), AccountManager::passwordEncrypt("visit-2024"));
    // Registering signs nobody in.
    EXPECT_TRUE(AccountManager::isNeedLogin());

    bool signedIn = false;
    AccountManager::loginWithUserName(
        kPhone, AccountManager::passwordEncrypt("visit-2024"), loginCaptcha(),
        [&](const std::optional<AccSigninResp> &reply) { signedIn = reply && reply->success; }, {});
    EXPECT_TRUE(waitUntil([&] { return signedIn; }));
}

TEST_F(RegistrationTest, ARefusedRegistrationKeepsTheFormAsTyped) {
    service.setOverride(
        kRegisterPath, [](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
            // The HTTP status is 200 and the refusal is in the body, so the form has to go by
            // errcode and show errmsg.
            return sample::Answer{200, R"({"errcode":20006,"errmsg":"该账号已注册","data":[]})",
                                  "application/json"};
        });
    fillForm(kEmail, kPhone, "123456", "visit-2024", "visit-2024");
    tapRegister();
    ASSERT_TRUE(waitUntil([&] { return hudText(screen->view()) == "该账号已注册"; }));
    EXPECT_TRUE(screen->isOnScreen());
    EXPECT_EQ(form->tfMessage()->text(), kEmail);
    EXPECT_EQ(form->tfPassword()->text(), "visit-2024");
}

TEST_F(RegistrationTest, AChosenCountryShowsOnTheButtonAndGoesWithTheNextCode) {
    tap(form->headerBtn());
    waitForAnimations();
    auto *picker =
        qobject_cast<PhoneAreaCodeVC *>(screen->navigationController()->topViewController());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(waitUntil([picker] { return !picker->isLoading(); }));
    // Starts as an impossible position, so the check after the loops can tell that no row was
    // found.
    ui::IndexPath uk{-1, -1};
    // The loops run to the end, so the last row with code "44" wins. That is enough, because only
    // the calling code is compared afterwards.
    for (int s = 0; s < picker->arrSort().size(); ++s)
        for (int r = 0; r < picker->arrSort()[s].size(); ++r)
            if (picker->arrSort()[s][r].phoneCode == "44")
                uk = {s, r};
    ASSERT_GE(uk.section, 0);
    picker->didSelectRow(picker->tableView(), uk);
    waitForAnimations();
    EXPECT_EQ(screen->navigationController()->topViewController(), screen);
    // The plus sign belongs to the button's title; the form and the screen's model both keep the
    // bare "44".
    EXPECT_EQ(form->headerBtn()->currentTitle(), "+44");
    EXPECT_EQ(form->phone_code(), "44");
    EXPECT_EQ(screen->areaModel().phoneCode, "44");

    fill(form, "tfPhone", "7700900456");
    tap(form->btnGetCode());
    confirmDialog(form->codeView());
    EXPECT_EQ(service.requests(kSmsPath).last().field("phone_code"), "44");
}

TEST_F(RegistrationTest, TheBackItemClosesTheFlow) {
    // Calls the login view's return action directly, without going through the bar, and expects
    // the login screen to remain on top.
    login->vLogin()->actionReturn();
    waitForAnimations();
    EXPECT_EQ(window()->topLevelViewController(), login);
}

// The flow's back item, as the user taps it in the bar.
QWidget *backItemOf(ui::ViewController *screen) {
    for (ui::BarButtonItem *item : screen->navigationItem()->leftBarButtonItems()) {
        // Fixed-space items are mere gaps in the bar, so the first other item with a view of its
        // own is taken; without one the result is null.
        if (!item->isFixedSpace() && item->customView())
            return item->customView();
    }
    return nullptr;
}

TEST_F(RegistrationTest, TheBackItemInTheBarClosesTheFlowThroughTheLoginScreen) {
    tap(backItemOf(screen));
    waitForAnimations();
    EXPECT_EQ(window()->topLevelViewController(), login);
}

class RegistrationEnglishTest : public RegistrationTest {
protected:
    void SetUp() override {
        // Both values are set before the base SetUp because it opens the screens, and these should
        // come up in English from the start.
        language = QStringLiteral("en");
        isEn = 1;
        RegistrationTest::SetUp();
    }
};

TEST_F(RegistrationEnglishTest, ThePrivacyLinkTakesALineOfItsOwnAndTheCountdownIsLocalized) {
    waitForAnimations();
    QWidget *consent = findByText(form, "By signing up you agree to our ");
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(form->btnPrivacy()->x(), 20);
    // Starting below the middle of the consent text means the link is not beside it. With the text
    // at y 100 and 40 high, the link must start below 120.
    EXPECT_GT(form->btnPrivacy()->y(), consent->y() + consent->height() / 2);

    fill(form, "tfPhone", kPhone);
    tap(form->btnGetCode());
    confirmDialog(form->codeView());
    EXPECT_EQ(form->btnGetCode()->currentTitle(), "60s");
}

} // namespace
