/*
 * Covers the password change in two layers: validate() alone over a table of forms, then the
 * screen with a signed-in user and the sample service. On the screen, typed rows go through
 * actionSave() to a request that carries hashes. Success returns to the screen below and stores
 * the new hash, while a refusal leaves both the screen and the stored hash as they were.
 */
#include "ProfileScreenTest.h"

#include "profile/MoreModifyPwdVC.h"

using namespace testsupport;

namespace {

const QString kResetPath = QStringLiteral("usermember/user-api/reset-pass-old");

// The order shows where two checks could fail. Seven digits report the format, but seven mixed
// characters report the length, so the digits-only check comes before the length check. Seventeen
// letters report the length and sixteen the format, so the letters-only check comes after it.
// Lengths 8 and 16 are both accepted.
TEST(MoreModifyPwdValidation, TheFirstFailingCheckInOrderIsReported) {
    const struct {
        QString old_pass, password, confirm_pass;
        QString message; // null: accepted
    } cases[] = {
        {QString(), QString(), QString(), "请输入原密码"},
        {"", "abc12345", "abc12345", "请输入原密码"},
        {"old", "", "", "请输入新密码"},
        {"old", "abc12345", QString(), "两次新密码输入不一致"},
        {"old", "abc12345", "abc12346", "两次新密码输入不一致"},
        {"old", "1234567", "1234567", "密码格式不正确"},
        {"old", "abc1234", "abc1234", "密码长度错误"},
        {"old", "abcd1234abcd1234x", "abcd1234abcd1234x", "密码长度错误"},
        {"old", "abcdefgh", "abcdefgh", "密码格式不正确"},
        {"old", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "密码格式不正确"},
        {"old", "abcdefghijklmnopq", "abcdefghijklmnopq", "密码长度错误"},
        {"old", "abc12345", "abc12345", QString()},
        {"old", "abcd1234abcd1234", "abcd1234abcd1234", QString()},
        {"old", "八个中文字符密码", "八个中文字符密码", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        MoreModifyPwdParam form;
        form.old_pass = c.old_pass;
        form.password = c.password;
        form.confirm_pass = c.confirm_pass;
        // QString treats null and empty as equal, so an accepted form may return either.
        EXPECT_EQ(MoreModifyPwdVC::validate(form), c.message);
    }
}

class MoreModifyPwdVCTest : public ProfileScreenTest {
protected:
    void SetUp() override {
        ProfileScreenTest::SetUp();
        signIn();
        // A plain screen underneath, so that the return after a successful save can be recognised.
        settings = pushOnProfileTab(new BaseViewController);
        screen = pushOnProfileTab(new MoreModifyPwdVC);
    }
    // The same text goes into the new and the confirming row, so the mismatch check cannot stop
    // these tests.
    void fill(const QString &oldPass, const QString &password) {
        typeIntoRow(screen->tableView(), 0, oldPass);
        typeIntoRow(screen->tableView(), 1, password);
        typeIntoRow(screen->tableView(), 2, password);
    }

    QPointer<BaseViewController> settings;
    QPointer<MoreModifyPwdVC> screen;
};

TEST_F(MoreModifyPwdVCTest, TheServiceGetsBothHashesAndTheNewOneIsStored) {
    EXPECT_EQ(screen->navigationItem()->title(), "修改密码");
    fill(QStringLiteral("sample-pass-1"), QStringLiteral("new-pass-22"));
    screen->actionSave();
    // Reaching the screen below is the sign of success; the request and the stored hash are read
    // after it.
    ASSERT_TRUE(waitUntil([&] { return openProfileTab()->topViewController() == settings; }));
    const auto sent = service.requests(kResetPath).last();
    EXPECT_EQ(sent.field("old_pass"), AccountManager::passwordEncrypt("sample-pass-1"));
    EXPECT_EQ(sent.field("password"), AccountManager::passwordEncrypt("new-pass-22"));
    // The confirmation is compared on the device and not sent.
    EXPECT_FALSE(sent.form().contains("confirm_pass"));
    // Looked for on the window, because the form has been popped. The failing case below finds its
    // message on the form itself.
    EXPECT_EQ(hudText(window()), "修改成功");
    // Keychain writes may still be pending. They must finish before the loaded account is dropped,
    // or the reload could read the old hash.
    platform::Keychain::waitForPending();
    AccountManager::shared().discardLoadedAccount();
    EXPECT_EQ(AccountManager::shared().account().password,
              AccountManager::passwordEncrypt("new-pass-22"));
}

TEST_F(MoreModifyPwdVCTest, AWrongCurrentPasswordKeepsTheStoredHash) {
    const QString stored = AccountManager::shared().account().password;
    fill(QStringLiteral("not-the-pass-1"), QStringLiteral("new-pass-22"));
    screen->actionSave();
    ASSERT_TRUE(waitUntil([&] { return hudText(screen->view()) == "原密码错误"; }));
    EXPECT_EQ(AccountManager::shared().account().password, stored);
    EXPECT_EQ(openProfileTab()->topViewController(), screen);
}

} // namespace
