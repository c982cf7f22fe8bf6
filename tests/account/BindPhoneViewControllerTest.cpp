#include "AccountScreenTest.h"

#include "account/BindPhoneView.h"
#include "account/BindPhoneViewController.h"
#include "platform/services/SocialShare.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/TextField.h"

using namespace testsupport;
using platform::SocialShare;

namespace {

const QString kLoginPath = QStringLiteral("usermember/user-api/login");
const QString kRegisterPath = QStringLiteral("usermember/user-api/register");
const QString kSmsPath = QStringLiteral("sms/index/sms-code");
const QString kNewOpenid = QStringLiteral("o-sample-wechat-new");
const QString kPhone = QStringLiteral("13900003333");

class BindPhoneViewControllerTest : public AccountScreenTest {
protected:
    void TearDown() override {
        // The recorded requests and prepared answers are static and would otherwise reach into the
        // next test.
        SocialShare::clearRecords();
        AccountScreenTest::TearDown();
    }
    // The login screen's WeChat sign-in with an identity the service does not know yet opens
    // the binding over it.
    BindPhoneViewController *openBinding(int *completions) {
        AccountManager::showLoginView([completions] { ++*completions; });
        waitForAnimations();
        login = qobject_cast<LoginViewController *>(window()->topLevelViewController());
        EXPECT_TRUE(login);
        if (!login)
            return nullptr;
        WXUserInfo info;
        info.openid = kNewOpenid;
        // Hands over the identity directly and so skips the platform's consent, which the last
        // test goes through instead.
        login->wechatLogin(info);
        EXPECT_TRUE(waitUntil([this] {
            return qobject_cast<BindPhoneViewController *>(window()->topLevelViewController());
        }));
        waitForAnimations();
        auto *bind = qobject_cast<BindPhoneViewController *>(window()->topLevelViewController());
        // The binding is presented by itself and not pushed, so it has no navigation controller.
        EXPECT_TRUE(bind && bind->navigationController() == nullptr);
        return bind;
    }
    // Empties both fields first; an empty argument therefore leaves its field empty and does not
    // keep the old text.
    static void fill(BindPhoneView *form, const QString &phone, const QString &code) {
        form->tfPhone()->setText(QString());
        form->tfCode()->setText(QString());
        if (!phone.isEmpty())
            typeInto(form->tfPhone(), phone);
        if (!code.isEmpty())
            typeInto(form->tfCode(), code);
    }
    QString smsCode(const QString &phone) const {
        // Looks the code up where the service filed it, under "bindphone" and "86", although the
        // form sends no calling code. Empty if none was issued.
        return service.verifyCodes()
            .smsCode(QStringLiteral("bindphone"), "86", phone)
            .value_or(QString());
    }
    // The text is put into the JSON as it stands, so it must not contain quotes or backslashes.
    void failPath(const QString &path, const QString &errmsg) {
        service.setOverride(path, [errmsg](const sample::RecordedRequest &) {
            return std::optional(sample::Answer{
                200, R"({"errcode":1,"errmsg":")" + errmsg.toUtf8() + R"(","data":[]})",
                "application/json"});
        });
    }
    bool waitForToast(QWidget *view, const QString &text) {
        return waitUntil([&] { return hudText(view) == text; });
    }

    LoginViewController *login = nullptr;
};

TEST_F(BindPhoneViewControllerTest, ACodeThenABindingLinksTheIdentityAndTheLoginSignsInAgain) {
    int completions = 0;
    BindPhoneViewController *bind = openBinding(&completions);
    ASSERT_TRUE(bind);
    EXPECT_EQ(bind->wxInfo.openid, kNewOpenid);
    BindPhoneView *form = bind->vBindPhone();
    EXPECT_EQ(form->btnConfirm()->title(), "绑定手机号");
    EXPECT_EQ(form->tfPhone()->placeholder(), "输入手机号");
    EXPECT_EQ(form->tfPhone()->keyboardType(), ui::TextField::KeyboardType::Number);

    fill(form, kPhone, QString());
    tap(form->btnGetCode());
    ASSERT_TRUE(waitForToast(form, "验证码已发送，请注意查收"));
    const auto sms = service.requests(kSmsPath);
    ASSERT_EQ(sms.size(), 1);
    EXPECT_EQ(sms[0].field("type"), "bindphone");
    EXPECT_EQ(sms[0].field("phone"), kPhone);
    EXPECT_EQ(sms[0].field("is_en"), "0");
    // Unlike the captcha dialog, this form sends neither a captcha answer nor a calling code.
    EXPECT_TRUE(sms[0].field("tu_code").isNull());
    EXPECT_TRUE(sms[0].field("phone_code").isNull());
    // The countdown runs only now, and the button cannot ask again while it does.
    EXPECT_FALSE(form->btnGetCode()->isEnabled());
    EXPECT_EQ(form->btnGetCode()->title(), "60秒");
    // A tap during the countdown must not reach the service, so the count stays at 1.
    tap(form->btnGetCode());
    EXPECT_EQ(service.requests(kSmsPath).size(), 1);
    renderToPng(window(), QStringLiteral("bind-phone"));

    // openBinding has already made a first sign-in attempt, which would spoil the single login
    // expected below.
    service.clearRequests();
    fill(form, kPhone, smsCode(kPhone));
    tap(form->btnConfirm());
    // Waits for the whole chain: the binding is accepted, the login screen signs in again, and its
    // block runs.
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));

    const auto registered = service.requests(kRegisterPath);
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered[0].field("scenario"), "register_wechat_phone");
    EXPECT_EQ(registered[0].field("openid"), kNewOpenid);
    EXPECT_EQ(registered[0].field("phone"), kPhone);
    EXPECT_EQ(registered[0].field("code"), smsCode(kPhone));
    EXPECT_EQ(registered[0].field("is_en"), "0");
    EXPECT_FALSE(registered[0].form().contains("password"));
    EXPECT_FALSE(registered[0].form().contains("token"));
    // The login screen's second WeChat sign-in went through and stored the session.
    const auto logins = service.requests(kLoginPath);
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins[0].field("scenario"), "login_wechat");
    EXPECT_EQ(logins[0].field("openid"), kNewOpenid);
    EXPECT_FALSE(AccountManager::isNeedLogin());
    EXPECT_FALSE(AccountManager::shared().account().uid.isEmpty());

    waitForAnimations();
    // Only the binding has closed; the login screen is still the top one at this point.
    EXPECT_EQ(window()->topLevelViewController(), login);
    EXPECT_EQ(hudText(window()), "绑定成功");
}

TEST_F(BindPhoneViewControllerTest, RefusalsShowTheirTextAndKeepTheForm) {
    int completions = 0;
    BindPhoneViewController *bind = openBinding(&completions);
    ASSERT_TRUE(bind);
    BindPhoneView *form = bind->vBindPhone();
    // Drops the sign-in attempt made by openBinding, so that an empty login path at the end proves
    // no second one followed.
    service.clearRequests();

    // No code: nothing is sent.
    fill(form, kPhone, QString());
    tap(form->btnConfirm());
    // Checked without waiting, because the form itself refuses an empty code before anything is
    // sent.
    EXPECT_EQ(hudText(form), "请输入验证码");

    // A refused code request starts no countdown.
    failPath(kSmsPath, QStringLiteral("发送太频繁"));
    tap(form->btnGetCode());
    ASSERT_TRUE(waitForToast(form, "发送太频繁"));
    EXPECT_TRUE(form->btnGetCode()->isEnabled());
    EXPECT_EQ(form->btnGetCode()->title(), "获取验证码");

    // An empty number still goes to the service, which refuses the binding.
    fill(form, QString(), QStringLiteral("123456"));
    tap(form->btnConfirm());
    // The refusal of a binding shows on the screen's view, while that of a code request shows on
    // the form.
    ASSERT_TRUE(waitForToast(bind->view(), "请输入手机号码"));
    const auto registered = service.requests(kRegisterPath);
    // The count of 1 also proves that the earlier confirm without a code sent nothing.
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered[0].field("phone"), "");

    EXPECT_EQ(window()->topLevelViewController(), bind);
    // The typed code survives the refusal, so the user can correct the number alone.
    EXPECT_EQ(form->tfCode()->text(), "123456");
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(service.requests(kLoginPath).isEmpty());

    tap(findByName(form, QStringLiteral("btnBack")));
    waitForAnimations();
    EXPECT_EQ(window()->topLevelViewController(), login);
}

TEST_F(BindPhoneViewControllerTest, AReplyAfterTheScreenClosedIsDropped) {
    int completions = 0;
    BindPhoneViewController *bind = openBinding(&completions);
    ASSERT_TRUE(bind);
    BindPhoneView *form = bind->vBindPhone();
    service.clearRequests();
    service.setOverride(kRegisterPath, [](const sample::RecordedRequest &) {
        // A success on purpose: if the late reply were still handled, a second sign-in would
        // follow and the checks at the end would notice.
        sample::Answer answer{200, R"({"errcode":0,"errmsg":"ok","data":[]})", "application/json"};
        answer.delayMs = 1000;
        return std::optional(answer);
    });
    fill(form, kPhone, QStringLiteral("123456"));
    tap(form->btnConfirm());
    form->actionBack(); // the spinner takes the taps meanwhile
    waitForAnimations();
    EXPECT_EQ(window()->topLevelViewController(), login);
    // Longer than the reply's delay of 1000 ms, so the reply does arrive within the test.
    pump(1500);
    // The request itself went out; it is the reply that has no effect.
    EXPECT_EQ(service.requests(kRegisterPath).size(), 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(service.requests(kLoginPath).isEmpty());
}

TEST_F(BindPhoneViewControllerTest, TheLoginScreensWechatEntrySignsInAKnownIdentity) {
    int completions = 0;
    AccountManager::showLoginView([&completions] { ++completions; });
    waitForAnimations();
    login = qobject_cast<LoginViewController *>(window()->topLevelViewController());
    ASSERT_TRUE(login);
    // The platform's answer is prepared before the entry is used. The service knows the identity
    // behind this code, so no binding opens.
    SocialShare::setAuthAnswer(
        SocialShare::Platform::WeChat,
        {true, {{QStringLiteral("code"), QStringLiteral("sample-wechat-code-bound")}}, {}, 0});
    login->onLoginThird(2); // only WeChat signs in
    login->onLoginThird(1);
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    // One request for two calls: the call with 2 never got as far as the platform.
    EXPECT_EQ(SocialShare::authRequests().size(), 1);
    EXPECT_EQ(AccountManager::shared().account().uid, "10001");

    // A refused consent shows the platform's text on the login screen.
    SocialShare::setAuthAnswer(SocialShare::Platform::WeChat, {false, {}, QString(), -2});
    login->onLoginThird(1);
    EXPECT_TRUE(waitUntil([&] { return hudText(login->view()) == "您已取消操作"; }));
}

} // namespace
