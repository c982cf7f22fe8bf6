/*
 * Checks how the account record is stored, reloaded, hashed and filled by a login. Storage tests
 * follow one pattern: change the account in memory, save it, discard the loaded copy and read it
 * again, so that the values come from storage; where credentials matter they also wait for the
 * keychain. Two tests go further and start this same program as a second process, limited by a
 * filter to one AccountChild test and given the same data folder. Login tests talk to the sample
 * service, either with a canned reply or with its own accounts.
 */
#include "app/session/AccountManager.h"
#include "BuildSettings.h"
#include "kit/net/QZNetworkConfig.h"
#include "platform/foundation/Keychain.h"
#include "support/ServiceFixture.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using testsupport::waitUntil;

namespace {

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed, and so flushed, when the QFile goes out of scope, so the manager can read
// the bytes right after the call.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Each test starts from its own data folder with no account loaded.
class AccountTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The manager is one object for the whole process and would otherwise still hold the
        // previous test's account.
        manager().discardLoadedAccount();
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
    }
    void TearDown() override {
        platform::Keychain::waitForPending();
        manager().discardLoadedAccount();
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }
    static AccountManager &manager() { return AccountManager::shared(); }

    // Runs one test of this program in a new process with the same data folder.
    int runChild(const char *test, const QProcessEnvironment &extra = {}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BREVAN_HOME", home.path());
        // The child tests skip themselves without this variable, which keeps them out of an
        // ordinary run of the whole program.
        env.insert("BREVAN_ACCOUNT_CHILD", "1");
        // Added last so that a caller can replace an inherited value, as the test without a
        // keychain does with the bus address.
        for (const QString &key : extra.keys())
            env.insert(key, extra.value(key));
        child.setProcessEnvironment(env);
        // Warnings on the error stream must reach childOutput too, since one test counts them
        // there.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=AccountChild.%1").arg(QLatin1String(test))});
        child.waitForFinished(30000);
        childOutput = child.readAll();
        // Google Test exits with 0 when no test failed, so the code carries the child's verdict.
        return child.exitCode();
    }
    QByteArray childOutput;

    std::optional<AccSigninResp> login(const QString &name, const QString &hash) {
        bool done = false;
        std::optional<AccSigninResp> reply;
        // Both callbacks end the wait. Only the first one can fill the reply, so an empty result
        // means that no decoded reply arrived.
        AccountManager::loginWithUserName(
            name, hash,
            [&](const std::optional<AccSigninResp> &r) {
                reply = r;
                done = true;
            },
            [&](const QZError &) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return reply;
    }

    void answerLogin(const QByteArray &json) {
        // The JSON is captured by value because the override is called after this function has
        // returned.
        service.setOverride("usermember/user-api/login", [json](const sample::RecordedRequest &) {
            return sample::Answer{200, json};
        });
    }
};

} // namespace

TEST_F(AccountTest, FirstLaunchIsSignedOut) {
    EXPECT_FALSE(QFile::exists(manager().accountFilePath()));
    EXPECT_TRUE(manager().account().accessToken.isNull());
    EXPECT_EQ(manager().account().is_en, 0);
    EXPECT_TRUE(manager().accountFilePath().endsWith("/Documents/user_data/account.data"));
}

TEST_F(AccountTest, CredentialsGoToTheKeychainNotTheFile) {
    AccountModel &account = manager().account();
    account.userName = "13800138000";
    account.password = "hash-value-123";
    account.accessToken = "token-value-456";
    account.is_en = 1;
    ASSERT_TRUE(manager().saveAccount());
    ASSERT_TRUE(platform::Keychain::waitForPending());

    const QByteArray bytes = fileBytes(manager().accountFilePath());
    // Finding the user name shows that the file was written, which gives the two absence checks
    // their meaning.
    EXPECT_TRUE(bytes.contains("13800138000"));
    EXPECT_FALSE(bytes.contains("hash-value-123"));
    EXPECT_FALSE(bytes.contains("token-value-456"));

    // From here on the values can only come from storage: the flag from the file, the credentials
    // from the keychain.
    manager().discardLoadedAccount();
    EXPECT_EQ(manager().account().password, "hash-value-123");
    EXPECT_EQ(manager().account().accessToken, "token-value-456");
    EXPECT_EQ(manager().account().is_en, 1);

    // Logout clears the credentials from the keychain too.
    manager().account().password.clear();
    manager().account().accessToken.clear();
    ASSERT_TRUE(manager().saveAccount());
    ASSERT_TRUE(platform::Keychain::waitForPending());
    manager().discardLoadedAccount();
    EXPECT_TRUE(manager().account().accessToken.isEmpty());
    EXPECT_EQ(manager().account().userName, "13800138000");
}

TEST_F(AccountTest, RecordSurvivesARestart) {
    manager().account().userName = "visitor@example.com";
    manager().account().accessToken = "restart-token";
    manager().account().uid = "77";
    ASSERT_TRUE(manager().saveAccount());
    ASSERT_TRUE(platform::Keychain::waitForPending());
    // Discarding the account only clears this process, so a second one does the reading. The token
    // it expects is kept in the keychain, not in the file.
    EXPECT_EQ(runChild("ReadsSavedRecord"), 0) << childOutput.constData();
}

TEST(AccountChild, ReadsSavedRecord) {
    if (!qEnvironmentVariableIsSet("BREVAN_ACCOUNT_CHILD"))
        GTEST_SKIP() << "runs as the second process of RecordSurvivesARestart";
    const AccountModel &account = AccountManager::shared().account();
    EXPECT_EQ(account.userName, "visitor@example.com");
    EXPECT_EQ(account.accessToken, "restart-token");
    EXPECT_EQ(account.uid, "77");
}

TEST_F(AccountTest, FileInTheClearIsReadAndTheNextSaveMovesTheCredentials) {
    // No save has created the folder yet, so it is made before the file is written by hand.
    QDir().mkpath(QFileInfo(manager().accountFilePath()).path());
    writeFile(manager().accountFilePath(), R"({"format":"brevan.keyed-archive","version":1,
        "root":"AccountModel","fields":{"userName":"old","password":"clear-hash",
        "accessToken":"clear-token","is_en":0}})");
    EXPECT_EQ(manager().account().password, "clear-hash");
    EXPECT_EQ(manager().account().accessToken, "clear-token");

    ASSERT_TRUE(manager().saveAccount());
    ASSERT_TRUE(platform::Keychain::waitForPending());
    const QByteArray bytes = fileBytes(manager().accountFilePath());
    EXPECT_FALSE(bytes.contains("clear-hash"));
    EXPECT_FALSE(bytes.contains("clear-token"));
    // The file no longer holds the token, so reading it back shows that the save moved it to the
    // keychain.
    manager().discardLoadedAccount();
    EXPECT_EQ(manager().account().accessToken, "clear-token");
}

TEST_F(AccountTest, DamagedFileReadsAsEmptyAndIsRewrittenWhole) {
    const QByteArray valid = R"({"format":"brevan.keyed-archive","version":1,"root":"AccountModel",
        "fields":{"userName":"someone","is_en":1}})";
    // An empty file, JSON cut in half, raw bytes, and valid JSON of another format. The length 10
    // is given because the bytes start with a zero, at which a plain string would end: 3 escaped
    // bytes plus the 7 letters of garbage.
    const QByteArray cases[] = {"", valid.left(valid.size() / 2),
                                QByteArray("\x00\xff\x13garbage", 10), R"({"format":"other"})"};
    QDir().mkpath(QFileInfo(manager().accountFilePath()).path());
    for (const QByteArray &damaged : cases) {
        writeFile(manager().accountFilePath(), damaged);
        // Needed in each round, because after the first one the account named fresh is still
        // loaded and the damaged file would not be read.
        manager().discardLoadedAccount();
        EXPECT_TRUE(manager().account().userName.isNull());
        EXPECT_EQ(manager().account().is_en, 0);

        manager().account().userName = "fresh";
        ASSERT_TRUE(manager().saveAccount());
        manager().discardLoadedAccount();
        EXPECT_EQ(manager().account().userName, "fresh");
    }
}

TEST_F(AccountTest, WithoutKeychainCredentialsStayInMemoryOnly) {
    QProcessEnvironment noBus;
    // No bus listens at this path, so the child finds no keychain.
    noBus.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    EXPECT_EQ(runChild("SavesWithoutKeychain", noBus), 0) << childOutput.constData();
    const QByteArray bytes = fileBytes(manager().accountFilePath());
    EXPECT_TRUE(bytes.contains("no-keychain-user"));
    EXPECT_FALSE(bytes.contains("no-keychain-token"));
    // The child saves twice, yet the message may appear only once.
    EXPECT_EQ(childOutput.count("no keychain is reachable"), 1) << childOutput.constData();
}

TEST(AccountChild, SavesWithoutKeychain) {
    if (!qEnvironmentVariableIsSet("BREVAN_ACCOUNT_CHILD"))
        GTEST_SKIP() << "runs as the second process of WithoutKeychainCredentialsStayInMemoryOnly";
    AccountManager &manager = AccountManager::shared();
    manager.account().userName = "no-keychain-user";
    manager.account().accessToken = "no-keychain-token";
    EXPECT_TRUE(manager.saveAccount());
    manager.saveAccount();
    platform::Keychain::waitForPending();
    EXPECT_EQ(manager.account().accessToken, "no-keychain-token");
}

TEST_F(AccountTest, PasswordHashIsTheSaltedDoubleDigest) {
    const auto md5 = [](const QByteArray &bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    };
    // The inner digest enters as hex text, not as 16 raw bytes: 32 hex characters, a colon and the
    // salt are hashed again.
    const QByteArray expected = md5(md5("secret1") + ":" + build::kPasswordSalt);
    EXPECT_EQ(AccountManager::passwordEncrypt("secret1").toLatin1(), expected);
}

TEST_F(AccountTest, LoginChoosesTheScenarioByTheName) {
    struct Case {
        QString name;
        QString scenario;
        QString email;
    };
    const Case cases[] = {
        {"visitor@example.com", "login_email", "visitor@example.com"},
        {"13800138000", "login_phone", QString()},
        {"+4915112345678", "login_phone", QString()},
    };
    // A refused login leaves the account as it was, so each case starts signed out and sends no
    // token.
    answerLogin(R"({"errcode":1,"errmsg":"refused"})");
    for (const Case &c : cases) {
        service.clearRequests();
        login(c.name, "h");
        ASSERT_EQ(service.requests().size(), 1);
        const sample::RecordedRequest request = service.requests()[0];
        EXPECT_EQ(request.field("scenario"), c.scenario);
        // The name goes out as phone in every case; only the address with an @ also fills email.
        EXPECT_EQ(request.field("phone"), c.name);
        EXPECT_EQ(request.field("email"), c.email);
        EXPECT_EQ(request.field("password"), "h");
        EXPECT_EQ(request.field("is_en"), "0");
        EXPECT_TRUE(request.field("token").isNull());
    }
}

TEST_F(AccountTest, AcceptedLoginIsStoredAndRefusedOneChangesNothing) {
    manager().account().accessToken = "before";
    manager().account().password = "old-hash";
    answerLogin(R"({"errcode":20001,"errmsg":"密码错误"})");
    auto reply = login("13800138000", "new-hash");
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->success);
    EXPECT_EQ(reply->errmsg, "密码错误");
    EXPECT_EQ(manager().account().accessToken, "before");
    EXPECT_EQ(manager().account().password, "old-hash");

    answerLogin(R"({"errcode":0,"data":{"uid":"9","token":{"token":"fresh-token"}}})");
    reply = login("13800138000", "new-hash");
    ASSERT_TRUE(reply && reply->success);
    platform::Keychain::waitForPending();
    manager().discardLoadedAccount();
    EXPECT_EQ(manager().account().accessToken, "fresh-token");
    EXPECT_EQ(manager().account().password, "new-hash");
    EXPECT_EQ(manager().account().uid, "9");
    EXPECT_EQ(manager().account().userName, "13800138000");
}

TEST_F(AccountTest, SignsInWithASampleAccountOfTheService) {
    struct Case {
        QString name;
        QString password;
        bool accepted;
    };
    const Case cases[] = {
        {"13800138000", "sample-pass-1", true},
        {"visitor@example.com", "sample-pass-3", true},
        {"13800138000", "wrong", false},
    };
    for (const Case &c : cases) {
        // A token left by an accepted case would make the refused one look signed in.
        manager().account().accessToken.clear();
        const auto reply = login(c.name, AccountManager::passwordEncrypt(c.password));
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->success, c.accepted) << c.name.toStdString();
        EXPECT_EQ(manager().account().accessToken.isEmpty(), !c.accepted);
        if (!c.accepted) {
            EXPECT_FALSE(reply->errmsg.isEmpty());
        }
    }
}
