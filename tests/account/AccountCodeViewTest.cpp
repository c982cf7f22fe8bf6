/*
 * Drives the captcha dialog against the test service in both of its uses: requesting an SMS code
 * for a host screen and posting feedback. Every test gets its dialog from open(), which shows it
 * over a pushed host and waits until a captcha has been issued. The tests then act on the dialog
 * and check the recorded requests, the HUD text and the number of countdown starts. The right
 * answer is looked up by the captcha's `rand`, so that has to be there before a code is typed.
 */
#include "AccountScreenTest.h"

#include "account/AccountCodeView.h"
#include "account/AccountCodeViewDelegate.h"
#include "app/shell/CustomNavigationController.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/TextField.h"

using namespace testsupport;

namespace {

const QString kSmsPath = QStringLiteral("sms/index/sms-code");
const QString kFeedbackPath = QStringLiteral("feedback/feedback-api/create");
const QString kCaptchaPath = QStringLiteral("base/code-api/get-code");
const QString kPhone = QStringLiteral("13900001111");

// A pushed screen that hosts the dialog and counts the countdown starts.
class HostScreen : public ui::ViewController, public AccountCodeViewDelegate {
public:
    void accountCodeTime() override { ++starts; }
    int starts = 0;

protected:
    void viewDidLoad() override { view()->setBackgroundColor(Qt::white); }
};

class AccountCodeViewTest : public AccountScreenTest {
protected:
    void SetUp() override {
        // The base set-up comes first; the window used below belongs to the base fixture.
        AccountScreenTest::SetUp();
        host = new HostScreen;
        // An empty root screen lies under the host, so closing the form has something to return
        // to.
        nav = new CustomNavigationController(new ui::ViewController);
        window()->topLevelViewController()->presentViewController(nav, false);
        nav->pushViewController(host, false);
        waitForAnimations();
    }

    // Opens the dialog the way the hosts do and waits for its captcha.
    AccountCodeView *open(bool feedback = false) {
        auto *dialog = new AccountCodeView;
        // Feedback mode gets no delegate, which is why `starts` has to stay 0 there.
        if (feedback)
            dialog->setStrType(AccountCodeView::kFeedbackMode);
        else
            dialog->delegate = host;
        dialog->showIn(host->view());
        dialog->setPhoneStr(kPhone);
        // EXPECT and not ASSERT, since an ASSERT macro returns without a value and this function
        // returns a pointer.
        EXPECT_TRUE(waitUntil([dialog] { return !dialog->rand().isEmpty(); }));
        return dialog;
    }
    static void typeCode(AccountCodeView *dialog, const QString &code) {
        auto *field = qobject_cast<ui::TextField *>(findByName(dialog, "codeView"));
        // Cleared first, or a second attempt would be typed onto the end of the first.
        field->setText(QString());
        typeInto(field, code);
    }
    static void confirm(AccountCodeView *dialog) { tap(findByName(dialog, "sureBtn")); }

    // Weak pointers, because closing the form can destroy the screens while the test still looks
    // at them.
    QPointer<HostScreen> host;
    QPointer<CustomNavigationController> nav;
};

TEST_F(AccountCodeViewTest, TheCaptchaIsIssuedForTheHostsNumber) {
    AccountCodeView *dialog = open();
    const auto sent = service.requests(kCaptchaPath);
    // Showing the dialog and setting the number must lead to one request, not two. The ASSERT also
    // guards the index below.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].field("phone"), kPhone);
    EXPECT_EQ(sent[0].field("is_en"), "0");
    EXPECT_EQ(sent[0].field("cType"), "0");
    // The service must have filed the captcha under the `rand` the dialog holds.
    EXPECT_EQ(service.verifyCodes().captcha(dialog->rand())->phone, kPhone);
}

TEST_F(AccountCodeViewTest, AnSmsCodeOfTheHostsKindStartsTheCountdownOnlyOnceSent) {
    QPointer<AccountCodeView> dialog = open();
    // Kind 3 is the one sent as "register" further down.
    dialog->setCType(3);

    // A wrong answer first: it must neither start the countdown nor close the dialog.
    typeCode(dialog, QStringLiteral("0000x"));
    confirm(dialog);
    ASSERT_TRUE(waitUntil([&] { return hudText(dialog) == "图片验证码错误"; }));
    EXPECT_EQ(host->starts, 0);
    EXPECT_TRUE(dialog->isShown());

    // Read anew after the refusal, as the dialog may hold another captcha by now.
    const QString rand = dialog->rand();
    const QString answer = answerOf(rand);
    typeCode(dialog, answer);
    confirm(dialog);
    ASSERT_TRUE(waitUntil([&] { return host->starts == 1; }));
    EXPECT_EQ(hudText(dialog), "验证码已发送，请注意查收");

    const auto sent = service.requests(kSmsPath);
    // The refused attempt and the accepted one; index 1 is the latter.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].field("type"), "register");
    EXPECT_EQ(sent[1].field("phone"), kPhone);
    // No calling code was set, so the default 86 goes out.
    EXPECT_EQ(sent[1].field("phone_code"), "86");
    EXPECT_EQ(sent[1].field("tu_code"), answer);
    EXPECT_EQ(sent[1].field("rand"), rand);
    EXPECT_EQ(sent[1].field("is_en"), "0");
    EXPECT_EQ(sent[1].field("cType"), "0");
    // Null means the field was not sent at all: nobody is signed in.
    EXPECT_TRUE(sent[1].field("token").isNull());
    EXPECT_TRUE(service.verifyCodes().smsCode("register", "86", kPhone).has_value());

    // The dialog has to finish closing and pending deletions have to run before the weak pointer
    // can turn null.
    ASSERT_TRUE(waitForAnimations());
    releasePending();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(AccountCodeViewTest, AnSmsFailureWithoutATextOfItsOwnIsStillNamed) {
    // Both answers carry status 200 and no usable error text, one as JSON and one as a web page;
    // each must lead to the same general message.
    const struct {
        const char *what;
        sample::Answer answer;
    } cases[] = {
        {"refusal without errmsg", {200, R"({"errcode":1,"errmsg":""})", "application/json"}},
        {"a page that is not JSON", {200, "<html><body>Wi-Fi</body></html>", "text/html"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Only the SMS path is overridden, so the captcha is still issued as usual.
        service.setOverride(kSmsPath, [a = c.answer](const sample::RecordedRequest &) {
            return std::optional<sample::Answer>(a);
        });
        QPointer<AccountCodeView> dialog = open();
        typeCode(dialog, answerOf(dialog->rand()));
        confirm(dialog);
        ASSERT_TRUE(waitUntil([&] { return hudText(dialog) == "服务器出错，请稍后重试"; }));
        EXPECT_TRUE(dialog->isShown());
        EXPECT_EQ(host->starts, 0);
        // The failure leaves the dialog open, so it is disposed of here before the next pass opens
        // its own.
        dialog->deleteLater();
    }
}

TEST_F(AccountCodeViewTest, KindsMapToTheServiceTypesAndTheCallingCodeGoesAlong) {
    // An empty calling code is expected to go out as 86 and "44" unchanged; kind 7 stands for
    // kinds without a service type.
    struct Case {
        qint64 kind;
        QString phoneCode;
        QString type; // null: no type is sent
        QString sentCode;
    } cases[] = {
        {1, "", "login", "86"},     {2, "44", "reset", "44"}, {4, "", "setphone", "86"},
        {5, "", "bindphone", "86"}, {7, "", QString(), "86"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // Without this, first() below would return the request of the previous pass.
        service.clearRequests();
        AccountCodeView *dialog = open();
        dialog->setCType(c.kind);
        dialog->setPhone_code(c.phoneCode);
        // Called directly with no captcha typed: the test looks at the request that goes out, not
        // at its reply.
        dialog->actionSure();
        ASSERT_TRUE(waitUntil([&] { return !service.requests(kSmsPath).isEmpty(); }));
        const auto sent = service.requests(kSmsPath).first();
        EXPECT_EQ(sent.field("type"), c.type);
        EXPECT_EQ(sent.field("phone_code"), c.sentCode);
        // Closes the dialog, so that the next pass starts with a bare host.
        dialog->actionCancel();
        waitForAnimations();
    }
}

TEST_F(AccountCodeViewTest, CancelAndOutsideTapsSendNothing) {
    QPointer<AccountCodeView> dialog = open();
    tapAt(window(), QPoint(10, 10)); // the overlay outside the card
    // A tap beside the card must not dismiss the dialog; only the cancel button does so here.
    EXPECT_TRUE(dialog->isShown());
    tap(findByName(dialog, "cancelBtn"));
    ASSERT_TRUE(waitForAnimations());
    releasePending();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(service.requests(kSmsPath).isEmpty());
    EXPECT_EQ(host->starts, 0);
}

TEST_F(AccountCodeViewTest, FeedbackIsPostedWithTheCaptchaAndConfirmClosesTheForm) {
    // Signed in first, because the post is expected to carry the account's token.
    AccountManager::loginWithUserName("13800138000",
                                      AccountManager::passwordEncrypt("sample-pass-1"), {}, {});
    ASSERT_TRUE(waitUntil([] { return !AccountManager::isNeedLogin(); }));

    AccountCodeView *dialog = open(true);
    MoreFeedBackParam param;
    param.remark = QStringLiteral("地图打不开");
    param.imgs = {baseUrl() + "/files/a.jpg", baseUrl() + "/files/b.jpg"};
    dialog->setRemark(param.remark);
    dialog->setFeedBackParam(param);
    const QString rand = dialog->rand();
    typeCode(dialog, answerOf(rand));
    confirm(dialog);

    ui::AlertController *alert = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The cast gives null until the topmost controller is an alert, so the wait ends when it
        // appears.
        alert = qobject_cast<ui::AlertController *>(window()->topLevelViewController());
        return alert != nullptr;
    }));
    // The alert must have come to rest before its button is tapped.
    waitForAnimations();
    EXPECT_EQ(alert->title(), "感谢您的反馈");
    EXPECT_EQ(host->starts, 0);

    const auto sent = service.requests(kFeedbackPath);
    ASSERT_EQ(sent.size(), 1);
    const auto form = sent[0].form();
    // The pictures travel as repeated "imgs[]" pairs; the comparison covers their order too.
    EXPECT_EQ(form.value("imgs[]"), QStringList(param.imgs));
    EXPECT_EQ(sent[0].field("tel"), kPhone);
    EXPECT_EQ(sent[0].field("remark"), param.remark);
    EXPECT_EQ(sent[0].field("rand"), rand);
    EXPECT_EQ(sent[0].field("token"), AccountManager::shared().account().accessToken);
    // Fields left unset are missing from the form, not sent empty.
    EXPECT_FALSE(form.contains("name"));
    EXPECT_FALSE(form.contains("email"));

    // The form stays on top until the alert is confirmed.
    EXPECT_EQ(nav->topViewController(), host);
    EXPECT_EQ(alert->buttonForAction(1)->currentTitle(), "确定");
    tap(alert->buttonForAction(1));
    ASSERT_TRUE(waitForAnimations());
    releasePending();
    ASSERT_TRUE(nav);
    EXPECT_NE(nav->topViewController(), host);
    // `host` may be null by now, which makes the check above weak; a single remaining controller
    // proves that the form was popped.
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(AccountCodeViewTest, ARefusedFeedbackKeepsTheDialogOpen) {
    AccountManager::loginWithUserName("13800138000",
                                      AccountManager::passwordEncrypt("sample-pass-1"), {}, {});
    ASSERT_TRUE(waitUntil([] { return !AccountManager::isNeedLogin(); }));
    AccountCodeView *dialog = open(true);
    dialog->setRemark(QStringLiteral("反馈"));
    // A wrong captcha answer makes the service refuse the post.
    typeCode(dialog, QStringLiteral("nope"));
    confirm(dialog);
    ASSERT_TRUE(waitUntil([&] { return hudText(dialog) == "图片验证码错误"; }));
    EXPECT_TRUE(dialog->isShown());
    // The request did go out, but with no pictures set it has no "imgs[]" field.
    EXPECT_TRUE(service.requests(kFeedbackPath).first().field("imgs[]").isNull());
}

} // namespace
