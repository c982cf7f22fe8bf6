/*
 * Drives the phone-change screen inside the running app against the sample service, and checks the
 * hint on screen, the requests the service recorded and the stored account. SetUp signs in and
 * pushes the screen before each test. A number has to be typed before requestCode() is called,
 * because an empty one is refused and no dialog appears.
 */
#include "ProfileScreenTest.h"

#include "account/AccountCodeView.h"
#include "profile/MorePhoneChangeVC.h"

using namespace testsupport;

namespace {

const QString kChangePath = QStringLiteral("usermember/user-api/change-phone");
const QString kSmsPath = QStringLiteral("sms/index/sms-code");
const QString kNewPhone = QStringLiteral("13911112222");

class MorePhoneChangeVCTest : public ProfileScreenTest {
protected:
    void SetUp() override {
        ProfileScreenTest::SetUp();
        signIn();
        screen = pushOnProfileTab(new MorePhoneChangeVC);
    }
    // Asks for a code for the typed number and answers the dialog's captcha.
    void requestCode() {
        tap(screen->btnGetCode());
        AccountCodeView *dialog = screen->codeView();
        ASSERT_NE(dialog, nullptr);
        // The captcha answer is looked up by the dialog's rand value, so nothing can be typed
        // until that value has arrived.
        ASSERT_TRUE(waitUntil([dialog] { return !dialog->rand().isEmpty(); }));
        EXPECT_EQ(dialog->phoneStr(), screen->strPhone());
        EXPECT_EQ(dialog->cType(), 4);
        const auto captcha = service.verifyCodes().captcha(dialog->rand());
        typeInto(findByName(dialog, "codeView"), captcha->answer);
        dialog->actionSure();
        // The countdown is the sign that the code was sent; callers read the button and fetch the
        // code after this.
        ASSERT_TRUE(waitUntil([this] { return screen->count() > 0; }));
    }

    // Turns null by itself when the screen is destroyed, which can follow from the pop after an
    // accepted change.
    QPointer<MorePhoneChangeVC> screen;
};

TEST_F(MorePhoneChangeVCTest, EmptyFieldsAreRefusedBeforeAnyRequest) {
    EXPECT_EQ(screen->navigationItem()->title(), "更换手机号");
    tap(screen->btnGetCode());
    EXPECT_EQ(hudText(screen->view()), "请输入手机号");
    EXPECT_EQ(screen->codeView(), nullptr);
    screen->actionSave();
    EXPECT_EQ(hudText(screen->view()), "请输入验证码");
    // Gives a wrongly sent request time to reach the service, so that an empty record means
    // something.
    pump(100);
    EXPECT_TRUE(service.requests(kChangePath).isEmpty());
}

TEST_F(MorePhoneChangeVCTest, AnAcceptedChangeMakesTheNumberTheLoginName) {
    typeIntoRow(screen->tableView(), 0, kNewPhone);
    requestCode();
    EXPECT_FALSE(screen->btnGetCode()->isEnabled());
    EXPECT_EQ(screen->btnGetCode()->title(), "60秒");
    EXPECT_EQ(service.requests(kSmsPath).last().field("type"), "setphone");

    const auto code = service.verifyCodes().smsCode("setphone", "86", kNewPhone);
    ASSERT_TRUE(code.has_value());
    typeIntoRow(screen->tableView(), 1, *code);
    screen->actionSave();
    ASSERT_TRUE(waitUntil([&] { return openProfileTab()->viewControllers().size() == 1; }));
    const auto sent = service.requests(kChangePath).last();
    EXPECT_EQ(sent.field("phone"), kNewPhone);
    EXPECT_EQ(sent.field("code"), *code);
    // Drops the copy in memory, so the name below has to come from what was saved.
    AccountManager::shared().discardLoadedAccount();
    EXPECT_EQ(AccountManager::shared().account().userName, kNewPhone);
}

TEST_F(MorePhoneChangeVCTest, ARefusedChangeShowsTheMessageAndKeepsTheLoginName) {
    typeIntoRow(screen->tableView(), 1, QStringLiteral("123456"));
    screen->actionSave(); // no number: the service answers
    ASSERT_TRUE(waitUntil([&] { return !service.requests(kChangePath).isEmpty(); }));
    // Null is stricter than empty: an empty string in this field would fail the check.
    EXPECT_TRUE(service.requests(kChangePath).last().field("phone").isNull());
    // The recorded request says nothing about its answer yet, hence a second wait for the message.
    ASSERT_TRUE(waitUntil([&] { return hudText(screen->view()) == "请输入手机号码"; }));
    EXPECT_EQ(AccountManager::shared().account().userName, "13800138000");
    EXPECT_EQ(openProfileTab()->topViewController(), screen);
}

} // namespace
