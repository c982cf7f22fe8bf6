/*
 * Checks the settings screen through its rows: the screens they open, the push switch, the image
 * cache size and the logout button. Much of the state involved is shared by the whole process,
 * namely the push permission, the image loader's disk cache and the account, so the tests put it
 * in a known condition first and then read the effect from the screen. cell() fetches the row
 * afresh on each call, because rows can be rebuilt between two checks. opener records the
 * addresses that the app asks the system to open.
 */
#include "ProfileScreenTest.h"
#include "support/UrlOpenerRecorder.h"

#include "kit/ui/QZTableLabelItem.h"
#include "kit/ui/QZTableSwitchItem.h"
#include "platform/services/PushClient.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/Switch.h"
#include "profile/MoreSettingVC.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

using namespace testsupport;

namespace {

// Row indexes in the first section. They must follow the order of the titles listed in the first
// test, where 1 is 信息推送 and 6 is 清除缓存.
constexpr int kSwitchRow = 1;
constexpr int kCacheRow = 6;

class MoreSettingVCTest : public ProfileScreenTest {
protected:
    void SetUp() override { ProfileScreenTest::SetUp(); }
    void TearDown() override {
        // The shared client outlives the test, and a permission left in it would carry over into
        // the next one.
        platform::PushClient::shared().setPermission(
            platform::PushClient::Permission::NotDetermined);
        ProfileScreenTest::TearDown();
    }
    MoreSettingVC *open() { return pushOnProfileTab(new MoreSettingVC); }
    static QZTableViewCell *cell(MoreSettingVC *screen, int row) {
        screen->tableView()->layoutIfNeeded();
        // Null if the row has no cell or one of another class. Callers follow the pointer at once,
        // so the row must exist.
        return qobject_cast<QZTableViewCell *>(screen->tableView()->cellForRow({0, row}));
    }
    static QString sampleFile() { return ui::ImageLoader::shared().diskCacheDir() + "/sample"; }
    static void fillImageCache(qint64 bytes) {
        const QString dir = ui::ImageLoader::shared().diskCacheDir();
        QDir().mkpath(dir);
        // The file is closed, and its data flushed, when it goes out of scope, so its full size is
        // on disk on return.
        QFile file(dir + QStringLiteral("/sample"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    }

    UrlOpenerRecorder opener;
};

TEST_F(MoreSettingVCTest, TheRowsOpenTheirScreensTitledWithTheRowText) {
    MoreSettingVC *screen = open();
    const QStringList titles{"修改登录密码", "信息推送", "意见反馈", "关于我们",
                             "用户协议",     "帮助中心", "清除缓存"};
    for (int row = 0; row < titles.size(); ++row)
        EXPECT_EQ(rowTitle(screen->tableView(), row), titles[row]);
    EXPECT_EQ(screen->quitBtn()->title(), "退出登录");

    // Rows 1 and 6 are left out: they hold the switch and the cache size, which have tests of
    // their own.
    const struct {
        int row;
        const char *opens;
    } cases[] = {{0, "MoreModifyPwdVC"},
                 {2, "MoreFeedBackVC"},
                 {3, "MoreAboutVC"},
                 {4, "MoreUserAgreeementController"},
                 {5, "MoreUserHelpController"}};
    ui::NavigationController *nav = openProfileTab();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opens);
        tapRow(screen->tableView(), c.row);
        EXPECT_STREQ(nav->topViewController()->metaObject()->className(), c.opens);
        EXPECT_EQ(nav->topViewController()->title(), titles[c.row]);
        nav->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(MoreSettingVCTest, TheSwitchOpensTheSystemSettingsAndShowsThePermissionOnReturn) {
    using Permission = platform::PushClient::Permission;
    platform::PushClient &push = platform::PushClient::shared();
    // Refused when the app asked at start-up.
    push.setPermission(Permission::Denied);
    // granted starts as true, so the refusal checked below must have come from the callback.
    bool answered = false, granted = true;
    push.requestAuthorization([&](bool ok) {
        granted = ok;
        answered = true;
    });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_FALSE(granted);
    MoreSettingVC *screen = open();
    // A deeper screen on top: the rows underneath are still rebuilt.
    pushOnProfileTab(new MoreSettingVC);
    EXPECT_FALSE(cell(screen, kSwitchRow)->rightSwitch()->isOn());
    tap(cell(screen, kSwitchRow)->rightSwitch());
    EXPECT_EQ(opener.requests(), QList<QUrl>{MoreSettingVC::settingsUrl()});

    push.setPermission(Permission::Granted); // allowed in the system settings
    // Emitted by hand to play the return from the system settings. Slots in the same thread run
    // inside the emit under the default connection type, so the switch is read without a wait.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(cell(screen, kSwitchRow)->rightSwitch()->isOn());
}

TEST_F(MoreSettingVCTest, ClearingAsksFirstAndThenShowsTheNewSize) {
    // Emptied first, so that the size shown comes from the 2048-byte sample alone.
    ui::ImageLoader::shared().clearDiskCache();
    fillImageCache(2048);
    MoreSettingVC *screen = open();
    EXPECT_EQ(cell(screen, kCacheRow)->labText()->text(), MoreSettingVC::getCacheSize());
    EXPECT_NE(MoreSettingVC::getCacheSize(), "0.00 KB");

    tapRow(screen->tableView(), kCacheRow);
    tapAlertButton(0); // 取消
    EXPECT_TRUE(QFile::exists(sampleFile()));

    tapRow(screen->tableView(), kCacheRow);
    tapAlertButton(1);
    EXPECT_FALSE(QFile::exists(sampleFile()));
    EXPECT_EQ(cell(screen, kCacheRow)->labText()->text(), "0.00 KB");
}

TEST_F(MoreSettingVCTest, LogoutForgetsTheCredentialsEverywhereAndKeepsTheUserName) {
    signIn();
    MoreSettingVC *screen = open();
    tap(screen->quitBtn());
    tapAlertButton(0); // 取消
    EXPECT_FALSE(AccountManager::isNeedLogin());

    // A QPointer turns null when its object is destroyed. That is how the test learns that the
    // confirmed logout deleted the old root screen; a raw pointer could not tell.
    QPointer<ui::ViewController> oldRoot = window()->rootViewController();
    tap(screen->quitBtn());
    tapAlertButton(1);
    // The credentials are read straight from the keychain below, so its queued work must be
    // finished first.
    platform::Keychain::waitForPending();

    const AccountModel &account = AccountManager::shared().account();
    EXPECT_TRUE(account.accessToken.isEmpty());
    EXPECT_TRUE(account.password.isEmpty());
    EXPECT_EQ(account.userName, "13800138000");
    for (const char *item : {"account.password", "account.accessToken"})
        EXPECT_EQ(platform::Keychain::readSync(QString::fromLatin1(item)).status,
                  platform::Keychain::Status::NotFound)
            << item;
    // Drops the copy held in memory, so the two checks after it rest on what was stored: still
    // signed out, with the user name kept.
    AccountManager::shared().discardLoadedAccount();
    EXPECT_TRUE(AccountManager::isNeedLogin());
    EXPECT_EQ(AccountManager::shared().account().userName, "13800138000");

    EXPECT_TRUE(oldRoot.isNull());
    EXPECT_EQ(tabs()->selectedIndex(), 0);
    // The confirmed logout asks for the login once; the cancelled one added nothing.
    EXPECT_EQ(presented.size(), 1);
}

} // namespace
