/*
 * Checks that an account change accepted by the service is kept when the user leaves the screen
 * before the answer or while the back animation runs. Each row of kScreens describes one such
 * change, and the single test runs it for both values of Leave. The service holds back the answer
 * for the row's path while the screen sends the change and the user goes back; only then is the
 * answer released. At the end the loaded account is dropped and a silent login is made, so the
 * result rests on what was stored.
 */
#include "ServiceOutcomeTest.h"

#include "app/shell/BaseViewController.h"
#include "platform/ui/lists/TableView.h"
#include "profile/MoreChangeAreaController.h"
#include "profile/MoreChangeNameController.h"
#include "profile/MoreModifyPwdVC.h"
#include "profile/MorePersonalVC.h"
#include "profile/MorePhoneChangeVC.h"

#include <QJsonArray>

using namespace testsupport;

namespace {

const QString kNewPhone = QStringLiteral("13900005555");
const QString kNewPassword = QStringLiteral("new-pass-22");

// When the user goes back to the screen below, measured against the service's answer.
enum class Leave { BeforeTheReply, DuringTheBackAnimation };

// GoogleTest finds this overload by argument lookup and prints the name instead of raw bytes in
// its messages.
void PrintTo(Leave leave, std::ostream *os) {
    *os << (leave == Leave::BeforeTheReply ? "BeforeTheReply" : "DuringTheBackAnimation");
}

// The parameter is an index into kScreens paired with the moment of leaving.
class AccountChangeOutcomeTest : public ServiceOutcomeTest,
                                 public ::testing::WithParamInterface<std::tuple<int, Leave>> {
public:
    // The sample account's record at the service, with this run's changes.
    QJsonObject serviceRecord() const {
        // Finds the record by the uid of the signed-in account. With no match the object is empty,
        // so callers that compare a field see an empty string and their check fails.
        for (const QJsonObject &account : service.accountEdits().accounts(
                 service.content().raw(QStringLiteral("accounts")).toArray())) {
            if (account.value(u"uid").toString() == AccountManager::shared().account().uid)
                return account;
        }
        return {};
    }
    MorePersonalVC *openPersonal() {
        auto *personal = push(new MorePersonalVC);
        // A phone number in the form shows that the user's data has loaded; the PersonalData row
        // sends the form as it stands, so sending earlier could send blanks. EXPECT is used
        // because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(waitUntil([personal] { return !personal->dmUserInfo().phone.isEmpty(); }));
        waitForAnimations();
        return personal;
    }

    // The screen that shows the toast. QPointer turns null when the screen is destroyed, so it can
    // be asked after the pop. Rows that need no toast leave it null.
    QPointer<ui::ViewController> personal;
};

// A screen that changes the account. `send` opens it and sends the change; `replied` tells that
// the app has handled the answer (null: nothing of the app shows it once the screen is gone);
// `accepted` that the change is where it belongs.
struct AccountScreen {
    const char *name;
    // The request whose answer is held back and counted. Three rows share the update-data path.
    QString path;
    std::function<void(AccountChangeOutcomeTest &)> send;
    std::function<bool(AccountChangeOutcomeTest &)> replied;
    std::function<bool(AccountChangeOutcomeTest &)> accepted;
};

// False once the personal screen is gone, so it can only report an answer that arrives while that
// screen still exists.
bool toastedOnPersonal(AccountChangeOutcomeTest &t) {
    return t.personal && shownHudText(t.personal->view()) == "修改成功";
}

// Rows are picked by index through the Range at the end, so a row added here is run with both
// Leave values without further changes.
const AccountScreen kScreens[] = {
    {"Password", "usermember/user-api/reset-pass-old",
     [](AccountChangeOutcomeTest &t) {
         auto *screen = t.push(new MoreModifyPwdVC);
         // Row 0 takes the current password, rows 1 and 2 the new one and its repetition.
         AccountChangeOutcomeTest::typeIntoRow(screen->tableView(), 0, "sample-pass-1");
         AccountChangeOutcomeTest::typeIntoRow(screen->tableView(), 1, kNewPassword);
         AccountChangeOutcomeTest::typeIntoRow(screen->tableView(), 2, kNewPassword);
         AccountChangeOutcomeTest::tapRightItem(screen);
     },
     [](AccountChangeOutcomeTest &) {
         // The account holds the password in encrypted form, so the typed one is encrypted before
         // comparing.
         return AccountManager::shared().account().password ==
                AccountManager::passwordEncrypt(kNewPassword);
     },
     [](AccountChangeOutcomeTest &) {
         return AccountManager::shared().account().password ==
                AccountManager::passwordEncrypt(kNewPassword);
     }},
    {"Phone", "usermember/user-api/change-phone",
     [](AccountChangeOutcomeTest &t) {
         auto *screen = t.push(new MorePhoneChangeVC);
         // The code is taken straight from the service for the same number that is typed in,
         // without going through the screen's own request for one.
         const QString code = t.service.verifyCodes().issueSmsCode("setphone", "86", kNewPhone);
         AccountChangeOutcomeTest::typeIntoRow(screen->tableView(), 0, kNewPhone);
         AccountChangeOutcomeTest::typeIntoRow(screen->tableView(), 1, code);
         AccountChangeOutcomeTest::tapRightItem(screen);
     },
     [](AccountChangeOutcomeTest &) {
         return AccountManager::shared().account().userName == kNewPhone;
     },
     [](AccountChangeOutcomeTest &t) {
         // Asks more than `replied` does: the service's record must hold the new number as well as
         // the app's account.
         return AccountManager::shared().account().userName == kNewPhone &&
                t.serviceRecord().value(u"phone").toString() == kNewPhone;
     }},
    {"Nickname", "usermember/user-api/update-data",
     [](AccountChangeOutcomeTest &t) {
         // The editor is pushed on top of the personal screen, but the toast is read from the
         // personal one, so two screens have to be popped here.
         t.personal = t.openPersonal();
         auto *editor = t.push(new MoreChangeNameController);
         AccountChangeOutcomeTest::typeIntoRow(editor->tableView(), 0, "新昵称");
         AccountChangeOutcomeTest::tapRightItem(editor);
     },
     toastedOnPersonal,
     [](AccountChangeOutcomeTest &t) {
         return t.serviceRecord().value(u"nickname").toString() == "新昵称";
     }},
    {"PersonalData", "usermember/user-api/update-data",
     [](AccountChangeOutcomeTest &t) {
         auto *screen = t.openPersonal();
         t.personal = screen;
         AccountChangeOutcomeTest::tapRightItem(screen);
     },
     toastedOnPersonal,
     [](AccountChangeOutcomeTest &t) {
         const auto sent = t.service.requests("usermember/user-api/update-data");
         // This row types nothing, so the expected nickname is whatever the screen sent last. The
         // empty check comes first because last() needs an entry.
         return !sent.isEmpty() &&
                t.serviceRecord().value(u"nickname").toString() == sent.last().field("nickname");
     }},
    {"Region", "usermember/user-api/update-data",
     [](AccountChangeOutcomeTest &t) {
         t.personal = t.openPersonal();
         auto *chooser = t.push(new MoreChangeAreaController);
         // A failed ASSERT or FAIL leaves only this lambda; the test notices it through
         // HasFatalFailure() right after send.
         ASSERT_TRUE(waitUntil([chooser] { return !chooser->isLoading(); }));
         // The list is grouped, with s as the section and r as the row inside it. The return after
         // the selection keeps a hit from running on into the FAIL.
         for (int s = 0; s < chooser->arrSort().size(); ++s) {
             for (int r = 0; r < chooser->arrSort()[s].size(); ++r) {
                 if (chooser->arrSort()[s][r].countryName == "新加坡") {
                     chooser->didSelectRow(chooser->tableView(), {s, r});
                     return;
                 }
             }
         }
         FAIL() << "no 新加坡 in the list";
     },
     toastedOnPersonal,
     [](AccountChangeOutcomeTest &t) {
         return t.serviceRecord().value(u"address").toString() == "新加坡";
     }},
};

TEST_P(AccountChangeOutcomeTest, WhatTheServiceAcceptedIsKeptAndTheUserStaysWhereTheyWent) {
    const AccountScreen &row = kScreens[std::get<0>(GetParam())];
    const Leave leave = std::get<1>(GetParam());
    signIn();
    ASSERT_FALSE(HasFatalFailure());
    ui::NavigationController *nav = stack();
    QPointer<ui::ViewController> below = push(new BaseViewController);
    // The hold is set before the change is sent, or the answer could arrive before the user has
    // left.
    service.heldAnswers().hold(row.path);

    row.send(*this);
    ASSERT_FALSE(HasFatalFailure());
    // Proves that the change has reached the service and is held there, so leaving now really
    // comes before the answer.
    ASSERT_TRUE(waitUntil([&] { return service.heldAnswers().waiting(row.path) == 1; }));

    // The user's own back animation, from whatever the screen left on top.
    ui::ViewController *leaving = nav->topViewController();
    // If nothing were left above `below`, the pop that follows would remove `below` itself and the
    // loop could never find it.
    ASSERT_NE(leaving, below.data());
    // Only the first pop is animated; screens still in between go without animation. In the
    // Nickname row the stack is below, personal, editor: the editor is popped first, then the loop
    // removes personal.
    nav->popViewController(true);
    while (nav->topViewController() != below)
        nav->popViewController(false);
    bool repliedDuringAnimation = false;
    if (leave == Leave::BeforeTheReply) {
        waitForAnimations();
        releasePending();
        // The personal screen has to be destroyed before the answer is released, so that the reply
        // meets no living screen.
        EXPECT_FALSE(personal);
        service.heldAnswers().release(row.path);
        // The update-data rows show their reply only as a toast on the personal screen, which is
        // gone by now, so there is nothing to wait for.
        if (row.path != "usermember/user-api/update-data")
            ASSERT_TRUE(waitUntil([&] { return row.replied(*this); }));
    } else {
        ASSERT_TRUE(nav->isTransitioning());
        service.heldAnswers().release(row.path);
        ASSERT_TRUE(waitUntil([&] {
            if (!row.replied(*this))
                return false;
            // Read in the same poll that first sees the reply handled; asked after the wait, the
            // animation might already have ended.
            repliedDuringAnimation = nav->isTransitioning();
            return true;
        }));
        EXPECT_TRUE(repliedDuringAnimation) << "the answer came after the animation";
    }
    waitForAnimations();
    EXPECT_EQ(nav->topViewController(), below.data());

    // What is stored (the file and the keychain) holds the change, and renews the session.
    platform::Keychain::waitForPending();
    // The keychain writes are waited for before the account in memory is dropped; otherwise the
    // next read could find the old values.
    AccountManager::shared().discardLoadedAccount();
    EXPECT_TRUE(row.accepted(*this));
    // Empty means the callback has not run yet, false that the login failed, so the wait ends on
    // either result and the check after it tells them apart.
    std::optional<bool> renewed;
    AccountManager::shared().silentLogin(
        [&](const std::optional<QZError> &, const std::optional<BaseResponse> &reply,
            const QString &token) { renewed = reply && reply->success && !token.isEmpty(); });
    ASSERT_TRUE(waitUntil([&] { return renewed.has_value(); }));
    EXPECT_TRUE(*renewed);
}

// Five rows and two moments give ten tests, named like Password_LeaveBeforeTheReply. GoogleTest
// needs these names to be unique and to hold only letters, digits and underscores, which applies
// to the `name` of each row too.
INSTANTIATE_TEST_SUITE_P(AccountChangingScreens, AccountChangeOutcomeTest,
                         ::testing::Combine(::testing::Range(0, int(std::size(kScreens))),
                                            ::testing::Values(Leave::BeforeTheReply,
                                                              Leave::DuringTheBackAnimation)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Leave>> &info) {
                             return std::string(kScreens[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) == Leave::BeforeTheReply
                                         ? "_LeaveBeforeTheReply"
                                         : "_ReplyDuringBackAnimation");
                         });

} // namespace
