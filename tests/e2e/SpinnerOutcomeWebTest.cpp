#include "ServiceOutcomeTest.h"

#include "account/AccountView.h"
#include "account/AgreementViewController.h"
#include "account/BindPhoneView.h"
#include "account/BindPhoneViewController.h"
#include "account/ForgetSuccessController.h"
#include "account/ForgetSuccessView.h"
#include "account/LoginView.h"
#include "account/LoginViewController.h"
#include "account/RegisterViewController.h"
#include "app/content/InformExpendDM.h"
#include "app/search/CommonSearchVC.h"
#include "app/shell/BaseViewController.h"
#include "card/CardClaimButton.h"
#include "home/HomeSpecialController.h"
#include "platform/ui/views/Button.h"
#include "profile/MoreModifyPwdVC.h"
#include "profile/MorePersonalVC.h"
#include "profile/MorePhoneChangeVC.h"

#include <QTest>

using namespace testsupport;

namespace {

// The ways a real service answers badly.
enum class Fault { EmptyRefusal, HtmlPage, SessionEnds, ClosedConnection };

// The names appear in the test names too, so they must stay distinct and free of spaces and
// punctuation. Without a default case, a compiler can warn when a new fault is not handled here.
const char *nameOf(Fault fault) {
    switch (fault) {
    case Fault::EmptyRefusal:
        return "EmptyRefusal";
    case Fault::HtmlPage:
        return "HtmlPage";
    case Fault::SessionEnds:
        return "SessionEnds";
    case Fault::ClosedConnection:
        return "ClosedConnection";
    }
    return "";
}

// GoogleTest finds this function through the namespace of Fault, so the two must stay together.
// Failure messages then show the fault's name.
void PrintTo(Fault fault, std::ostream *os) {
    *os << nameOf(fault);
}

// The two JSON answers carry an error code with an empty message, so the service supplies no text
// to show. The HTML page is not JSON at all, and the dropped connection gives no answer to read.
sample::Answer answerFor(Fault fault) {
    sample::Answer answer;
    switch (fault) {
    case Fault::EmptyRefusal:
        answer.body = R"({"errcode":1,"errmsg":"","data":[]})";
        break;
    case Fault::HtmlPage:
        answer.body = "<html><body>Sign in to the Wi-Fi first</body></html>";
        answer.contentType = "text/html";
        break;
    case Fault::SessionEnds:
        // Every call, the silent logins' re-sent ones too, until the session gives up.
        answer.body = R"({"errcode":10000,"errmsg":""})";
        break;
    case Fault::ClosedConnection:
        answer.dropConnection = true;
        break;
    }
    return answer;
}

class SpinnerOutcomeTest : public ServiceOutcomeTest,
                           public ::testing::WithParamInterface<std::tuple<int, Fault>> {
public:
    // Becomes null by itself when the screen is destroyed, which lets the test notice a screen
    // that vanished after the bad answer.
    QPointer<ui::ViewController> screen;
};

// A screen that shows a spinner while `path` is out. `open` shows it (and sends, for a screen
// that loads as it opens); `submit` is the user's tap that sends, where there is one.
struct SpinnerScreen {
    const char *name;
    QString path;
    // When true, the test signs in before opening the screen, and again before the second tap if
    // the fault ended the session.
    bool signedIn;
    // Must set the fixture's `screen`; the test asserts that right after the call.
    std::function<void(SpinnerOutcomeTest &)> open;
    // Left empty for a screen that loads as it opens, and then the sending-again part is skipped.
    // Otherwise it runs twice on the same screen, so it has to work a second time.
    std::function<void(SpinnerOutcomeTest &)> submit;
};

// Gives the current screen as the class the row's own `open` pushed, or null if it is gone or of
// another class.
template <class Screen> Screen *shown(SpinnerOutcomeTest &t) {
    return qobject_cast<Screen *>(t.screen.data());
}

const SpinnerScreen kScreens[] = {
    {"Registration", "usermember/user-api/register", false,
     [](SpinnerOutcomeTest &t) {
         auto *s = new RegisterViewController;
         t.screen = t.push(s);
         AccountView *form = s->vRegister();
         // Every field is filled and both passwords match, because the test needs the tap to lead
         // to a request.
         t.fill(form, "tfMessage", "new.visitor@example.com");
         t.fill(form, "tfVerifyCode", "123456");
         t.fill(form, "tfPassword", "abcd1234");
         t.fill(form, "tfPwdAgain", "abcd1234");
     },
     [](SpinnerOutcomeTest &t) {
         tap(shown<RegisterViewController>(t)->vRegister()->btnAffirm());
     }},
    {"PasswordReset", "usermember/user-api/reset-password", false,
     [](SpinnerOutcomeTest &t) {
         auto *s = new ForgetSuccessController;
         // The phone number and code are members of the controller and not typed into this form,
         // so they are set before the push.
         s->phoneStr = "13800138000";
         s->codeStr = "123456";
         t.screen = t.push(s);
         t.fill(s->forgetView(), "tfPassword", "abcd1234");
         t.fill(s->forgetView(), "tfPwdAgain", "abcd1234");
     },
     [](SpinnerOutcomeTest &t) {
         tap(shown<ForgetSuccessController>(t)->forgetView()->completeBtn());
     }},
    {"Login", "usermember/user-api/login", false,
     [](SpinnerOutcomeTest &t) {
         auto *s = new LoginViewController;
         t.screen = t.push(s);
         // The captcha answer is looked up by this value, so it must have arrived first. A failed
         // ASSERT only leaves the lambda; the test body checks for that after `open`.
         ASSERT_TRUE(waitUntil([s] { return !s->vLogin()->rand().isEmpty(); }));
         t.fill(s->view(), "tfPhone", "13800138000");
         t.fill(s->view(), "tfPassword", "sample-pass-1");
         t.fill(s->view(), "tfCode", t.captchaAnswer(s->vLogin()->rand()));
     },
     [](SpinnerOutcomeTest &t) { tap(findByName(t.screen->view(), "loginBtn")); }},
    {"PhoneBinding", "usermember/user-api/register", false,
     [](SpinnerOutcomeTest &t) {
         // Uses the same path as the Registration row but another form, so the row's name is what
         // tells the two apart.
         auto *s = new BindPhoneViewController;
         s->wxInfo.openid = "o-sample-wechat-new";
         t.screen = t.push(s);
         t.fill(s->vBindPhone(), "tfPhone", "13900003333");
         t.fill(s->vBindPhone(), "tfCode", "123456");
     },
     [](SpinnerOutcomeTest &t) {
         tap(shown<BindPhoneViewController>(t)->vBindPhone()->btnConfirm());
     }},
    {"PhoneBindingCode", "sms/index/sms-code", false,
     [](SpinnerOutcomeTest &t) {
         auto *s = new BindPhoneViewController;
         t.screen = t.push(s);
         t.fill(s->vBindPhone(), "tfPhone", "13900003333");
     },
     [](SpinnerOutcomeTest &t) {
         tap(shown<BindPhoneViewController>(t)->vBindPhone()->btnGetCode());
     }},
    {"ContentPage",
     "content/content-api/view",
     false,
     [](SpinnerOutcomeTest &t) { t.screen = t.push(new AgreementViewController); },
     {}},
    {"SpecialZone",
     "information/information-category-api/index",
     true,
     [](SpinnerOutcomeTest &t) { t.screen = t.push(new HomeSpecialController); },
     {}},
    {"Search", "information/information-category-api/search-all", true,
     [](SpinnerOutcomeTest &t) { t.screen = t.push(new CommonSearchVC); },
     [](SpinnerOutcomeTest &t) {
         QWidget *bar = t.window()->findChild<QWidget *>("searchView");
         // Without a search bar the field is null as well, so the one assertion below covers both
         // cases.
         auto *field = bar ? bar->findChild<ui::TextField *>() : nullptr;
         ASSERT_NE(field, nullptr);
         // Cleared first because this step runs twice: typing onto the old text could send
         // "ShanghaiShanghai" the second time.
         field->setText(QString());
         typeInto(field, "Shanghai");
         QTest::keyClick(field->lineEdit(), Qt::Key_Return);
     }},
    {"CardClaim", "information/expense-api/add-collect", true,
     [](SpinnerOutcomeTest &t) {
         // The claim button is not a screen of its own, so a plain screen carries it, and its
         // object name lets `submit` find it again.
         t.screen = t.push(new BaseViewController);
         auto *claim = new CardClaimButton(t.screen->view());
         claim->setObjectName("claim");
         InformExpendDM card;
         card.id = "1";
         claim->setCard(card);
         claim->setGeometry(20, 200, 120, 40);
         // In Qt a child added to a parent that is already visible stays hidden until it is shown.
         claim->show();
     },
     [](SpinnerOutcomeTest &t) { tap(findByName(t.screen->view(), "claim")); }},
    {"PersonalData", "usermember/user-api/update-data", true,
     [](SpinnerOutcomeTest &t) { t.screen = t.push(new MorePersonalVC); },
     [](SpinnerOutcomeTest &t) { SpinnerOutcomeTest::tapRightItem(t.screen); }},
    {"PhoneChange", "usermember/user-api/change-phone", true,
     [](SpinnerOutcomeTest &t) {
         auto *s = new MorePhoneChangeVC;
         t.screen = t.push(s);
         SpinnerOutcomeTest::typeIntoRow(s->tableView(), 0, "13900004444");
         SpinnerOutcomeTest::typeIntoRow(s->tableView(), 1, "123456");
     },
     [](SpinnerOutcomeTest &t) { SpinnerOutcomeTest::tapRightItem(t.screen); }},
    {"PasswordChange", "usermember/user-api/reset-pass-old", true,
     [](SpinnerOutcomeTest &t) {
         auto *s = new MoreModifyPwdVC;
         t.screen = t.push(s);
         // Row 0 takes the same password the Login row uses; rows 1 and 2 take the new one twice,
         // so that they match.
         SpinnerOutcomeTest::typeIntoRow(s->tableView(), 0, "sample-pass-1");
         SpinnerOutcomeTest::typeIntoRow(s->tableView(), 1, "new-pass-22");
         SpinnerOutcomeTest::typeIntoRow(s->tableView(), 2, "new-pass-22");
     },
     [](SpinnerOutcomeTest &t) { SpinnerOutcomeTest::tapRightItem(t.screen); }},
};

// What a bad answer must leave alone of the stored account.
struct Stored {
    // The access token is not among these, since the end of a session clears it and SessionEnds
    // would then always differ.
    QString userName, password, uid, phone;
    bool operator==(const Stored &) const = default;
};
// Drops the account in memory so that the next access loads it again, which makes this a reading
// of what was stored. Pending keychain writes must be finished before the call.
Stored stored() {
    AccountManager::shared().discardLoadedAccount();
    const AccountModel &account = AccountManager::shared().account();
    return {account.userName, account.password, account.uid, account.phone};
}

TEST_P(SpinnerOutcomeTest, TheSpinnerGoesTheFormWorksAgainAndNothingStoredChanges) {
    const SpinnerScreen &row = kScreens[std::get<0>(GetParam())];
    const Fault fault = std::get<1>(GetParam());
    if (row.signedIn)
        signIn();
    // A fatal failure inside a helper returns only from that helper, so the test has to stop here
    // itself.
    ASSERT_FALSE(HasFatalFailure());
    // Signing in may still be writing; without this wait, the snapshot could hold the state from
    // before it.
    platform::Keychain::waitForPending();
    const Stored before = stored();
    // The override stays in place for the whole test, so re-sent requests and the second tap get
    // the same fault.
    service.setOverride(row.path, [fault](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(answerFor(fault));
    });

    // The first answer waits until the spinner has been seen.
    service.heldAnswers().hold(row.path);
    // The answer is held before this call because some screens send as soon as they open.
    row.open(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(screen);
    if (row.submit)
        row.submit(*this);
    // At this point the request is out and unanswered, so the spinner is checked while it has to
    // be up.
    ASSERT_TRUE(waitUntil([&] { return service.heldAnswers().waiting(row.path) == 1; }));
    EXPECT_TRUE(spinnerShown());
    service.heldAnswers().release(row.path);
    // The longer limit leaves room for SessionEnds, where silent logins and re-sent calls come
    // before the session gives up.
    ASSERT_TRUE(waitUntil([&] { return !spinnerShown(); }, 20000));

    // Any write caused by the bad answer has to land before the comparison, or a change could go
    // unseen.
    platform::Keychain::waitForPending();
    EXPECT_TRUE(stored() == before);
    ASSERT_TRUE(screen);
    // The fixture only records login requests, so even after the session has ended no login screen
    // covers this one.
    EXPECT_EQ(stack()->topViewController(), screen);
    if (row.submit) {
        // A session that ended is signed in again first, as the user would.
        if (row.signedIn && AccountManager::isNeedLogin())
            logInSampleAccount();
        waitForAnimations();
        // Counted right before the tap, so earlier sends do not matter. Any growth is enough, say
        // from 1 to 2, because a session fault may cause several sends.
        const qsizetype sent = service.requests(row.path).size();
        row.submit(*this);
        EXPECT_TRUE(waitUntil([&] { return service.requests(row.path).size() > sent; }));
    }
}

// Range() leaves out its end, so the indices run from 0 to 11 and give 12 × 4 = 48 tests. A new
// row in kScreens joins without a change here.
INSTANTIATE_TEST_SUITE_P(EveryWaitingScreen, SpinnerOutcomeTest,
                         ::testing::Combine(::testing::Range(0, int(std::size(kScreens))),
                                            ::testing::Values(Fault::EmptyRefusal, Fault::HtmlPage,
                                                              Fault::SessionEnds,
                                                              Fault::ClosedConnection)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Fault>> &info) {
                             // Joins screen and fault, as in Login_HtmlPage. GoogleTest needs
                             // these names to be unique, so no two rows may share a name.
                             return std::string(kScreens[std::get<0>(info.param)].name) + "_" +
                                    nameOf(std::get<1>(info.param));
                         });

} // namespace
