/*
 * Kills a saving process again and again and checks that the account file stays whole. The parent
 * stores the old record, then starts a child that saves the new and the old record in turn without
 * pause, kills it after a random delay and reloads the file. Each reload must match one of the two
 * records in full. The file is not reset between rounds, so each child starts from what the last
 * one left.
 */
#include "app/session/AccountManager.h"
#include "platform/foundation/Keychain.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

using testsupport::waitUntil;

namespace {

constexpr int kKills = 50;
constexpr int kMaxDelayMs = 40;
// Large enough that a save takes a few milliseconds, so kills land inside writes.
constexpr qsizetype kNameLength = 512 * 1024;

struct Version {
    QChar fill;
    const char *uid;
    qint64 is_en;
};
constexpr Version kOld{u'o', "100", 0};
constexpr Version kNew{u'n', "200", 1};

void fill(AccountModel &account, const Version &version) {
    account.userName = QString(kNameLength, version.fill);
    account.uid = QLatin1String(version.uid);
    account.is_en = version.is_en;
    account.phone_code = QStringLiteral("86");
}

// Compares the whole record, so a shortened name or a uid from one version beside the flag of the
// other matches neither.
bool holds(const AccountModel &account, const Version &version) {
    return account.userName == QString(kNameLength, version.fill) &&
           account.uid == QLatin1String(version.uid) && account.is_en == version.is_en &&
           account.phone_code == u"86";
}

class AccountSaveKillTest : public testsupport::HomeTest {
protected:
    void TearDown() override {
        platform::Keychain::waitForPending();
        AccountManager::shared().discardLoadedAccount();
    }
};

} // namespace

// A process killed at any moment of a save leaves the file holding the old record or the new one.
TEST_F(AccountSaveKillTest, KilledSaveLeavesTheOldOrTheNewRecord) {
    AccountManager &manager = AccountManager::shared();
    manager.discardLoadedAccount();
    fill(manager.account(), kOld);
    ASSERT_TRUE(manager.saveAccount());

    // Drawn afresh each run and shown on failure, so that the same delays can be used again.
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    int sawNew = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BREVAN_HOME", home.path());
        env.insert("BREVAN_SAVER_CHILD", "1");
        // No keychain: the child's saves only write the file, as fast as they can.
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=AccountSaverChild.SavesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_TRUE(
            waitUntil([&] { return child.readAllStandardOutput().contains("saving"); }, 20000))
            << child.readAllStandardError().constData();
        // bounded() excludes its upper limit, so the delay is 0 to 40 ms, counted after the child
        // has reported that it is about to save.
        QThread::msleep(random.bounded(kMaxDelayMs + 1));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));

        manager.discardLoadedAccount();
        const AccountModel &account = manager.account();
        const bool isNew = holds(account, kNew);
        EXPECT_TRUE(isNew || holds(account, kOld))
            << "kill " << kill << ": uid " << account.uid.toStdString() << ", name of "
            << account.userName.size() << " characters";
        // If no child had finished a save, all rounds would find the old record and prove nothing.
        sawNew += isNew;
    }
    EXPECT_GT(sawNew, 0); // the children did get saves through
}

TEST(AccountSaverChild, SavesUntilKilled) {
    if (!qEnvironmentVariableIsSet("BREVAN_SAVER_CHILD"))
        GTEST_SKIP() << "runs as the child process of KilledSaveLeavesTheOldOrTheNewRecord";
    AccountManager &manager = AccountManager::shared();
    bool toNew = true;
    std::fputs("saving\n", stdout);
    // Output to a pipe is buffered; without the flush the parent would wait in vain for the word.
    std::fflush(stdout);
    while (true) {
        fill(manager.account(), toNew ? kNew : kOld);
        manager.saveAccount();
        QCoreApplication::processEvents();
        toNew = !toNew;
    }
}
