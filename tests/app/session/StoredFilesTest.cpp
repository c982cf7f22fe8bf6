/*
 * Runs the app's storage code against a real data folder and then inspects what lies on disk. The
 * fixture points the network layer at the test service, and its helpers sign in, load a picture
 * and plant files, so the tests go through the same calls as the app. One test checks the modes of
 * what a session writes, one plants oversized or cut-off files and expects them to be moved aside,
 * and one checks that a large statistics file is replaced. Account, keychain, network settings and
 * image cache are shared by the whole process, so the fixture resets them around each test.
 */
#include "app/session/AccountManager.h"
#include "kit/net/QZNetworkConfig.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/services/UsageStatistics.h"
#include "platform/ui/images/ImageLoader.h"
#include "support/ServiceFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

constexpr char kAside[] = ".unreadable";

// Creates the parent folders first, so a path can be planted before the app has made them. With
// empty `modes` the file keeps the permissions it was written with.
bool put(const QString &path, const QByteArray &bytes, QFile::Permissions modes = {}) {
    QDir().mkpath(QFileInfo(path).path());
    if (!testsupport::writeFile(path, bytes))
        return false;
    return modes == QFile::Permissions{} || QFile::setPermissions(path, modes);
}

// lstat reports on a link itself rather than its target. A failed call gives -1, which equals no
// expected mode and so shows up as a mismatch.
int modeOf(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
}

class StoredFilesTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        AccountManager::shared().discardLoadedAccount();
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
    }
    void TearDown() override {
        // Keychain work still pending is waited for first, so that it cannot reach into the next
        // test.
        platform::Keychain::waitForPending();
        AccountManager::shared().discardLoadedAccount();
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        platform::HttpClient::setReplyLimits({});
        ui::ImageLoader::shared().clearMemoryCache();
        ServiceTest::TearDown();
    }

    // Either callback ends the wait, but only a reply marked as successful counts. Waiting for the
    // keychain as well means the credentials are stored by the time this returns true.
    bool signIn() {
        bool done = false;
        bool accepted = false;
        AccountManager::loginWithUserName(
            QStringLiteral("13800138000"), AccountManager::passwordEncrypt("sample-pass-1"),
            [&](const std::optional<AccSigninResp> &reply) {
                accepted = reply && reply->success;
                done = true;
            },
            [&](const QZError &) { done = true; });
        return testsupport::waitUntil([&] { return done; }) && accepted &&
               platform::Keychain::waitForPending();
    }

    bool loadPicture(const QUrl &url) {
        bool done = false;
        bool loaded = false;
        ui::ImageLoader::shared().load(url, &context, [&](const QImage &image, const QString &) {
            // A failed load arrives through the same callback with a null image, so `done` alone
            // would not tell success from failure.
            loaded = !image.isNull();
            done = true;
        });
        return testsupport::waitUntil([&] { return done; }, 10000) && loaded;
    }

    // The cache names a file after the SHA-1 of the encoded address, in hex. This must stay in
    // step with the loader: the first test waits for a file at exactly this path.
    QString picturePath(const QUrl &url) const {
        return ui::ImageLoader::shared().diskCacheDir() + u'/' +
               QString::fromLatin1(
                   QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1).toHex());
    }

    QObject context;
};

TEST_F(StoredFilesTest, EverythingInTheDataFolderIsPrivateAfterASession) {
    // What a build before this one left behind.
    const QString root = platform::AppPaths::dataDir();
    // Group and others may read this file, and the two folders above it are opened to 0755 below,
    // so the test also covers tightening what already exists.
    ASSERT_TRUE(put(root + "/Documents/user_data/account.data", "{}",
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(root + "/Documents", QFile::Permissions(0x7755)));
    ASSERT_TRUE(QFile::setPermissions(root, QFile::Permissions(0x7755)));

    platform::AppPaths::makePrivate();
    ASSERT_TRUE(signIn());
    platform::UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
    platform::UsageStatistics::pageStart(QStringLiteral("HomeViewController"));
    const QUrl picture(baseUrl() + QStringLiteral("/images/banner-1.png"));
    ASSERT_TRUE(loadPicture(picture));
    // The callback may come before the picture has reached the disk, so the file is waited for
    // separately.
    ASSERT_WAIT([&] { return QFile::exists(picturePath(picture)); });

    QStringList wrong;
    // The iterator below lists what is inside the root but not the root itself.
    if (modeOf(root) != 0700)
        wrong << root;
    // Hidden and system entries are included, so a dot file with loose permissions is found too.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const bool folder = it.fileInfo().isDir();
        files += !folder;
        // Folders need the execute bit to be entered, hence 0700 against 0600. The mode is
        // reported in octal, so a world-readable file appears as 644.
        if (modeOf(path) != (folder ? 0700 : 0600))
            wrong << QStringLiteral("%1 %2").arg(path).arg(modeOf(path), 0, 8);
    }
    EXPECT_GE(files, 4); // account, user defaults, statistics, picture
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

TEST_F(StoredFilesTest, AnOversizedOrDamagedFileIsSetAsideAndTheAppStartsWithoutIt) {
    // A complete archive with a user name but no token or password. If either of those turns up
    // after loading it, it came from the keychain.
    const QByteArray archive = R"({"format":"brevan.keyed-archive","version":1,)"
                               R"("root":"AccountModel","fields":{"userName":"13800138000"}})";
    const QUrl picture(baseUrl() + QStringLiteral("/images/banner-2.png"));
    // The planted oversized files hold about 2 << 20 = 2,097,152 bytes, above the two limits of 1
    // << 20 = 1,048,576 and below the one of 4 << 20.
    platform::HttpClient::setReplyLimits({4 << 20, 1 << 20, 1 << 20});
    enum class Check { SignedOut, NoLanguage, PictureFromNetwork };
    struct Case {
        const char *name;
        QString path;
        QByteArray bytes;
        Check check;
    };
    const QString account = AccountManager::shared().accountFilePath();
    const QString defaults = platform::AppPaths::dataDir() + "/UserDefaults.ini";
    // The padding keeps the first and third files well formed, as spaces may follow JSON and `;`
    // starts a comment in an INI file, so size alone is the reason to refuse them. The cut to 40
    // bytes ends inside the key "version". The picture's bytes are no image, so a successful load
    // cannot have come from them.
    const Case cases[] = {
        {"an oversized account file", account, archive + QByteArray(2 << 20, ' '),
         Check::SignedOut},
        {"a damaged account file", account, archive.left(40), Check::SignedOut},
        {"oversized user defaults", defaults,
         "[General]\nappLanguage=en\n" + QByteArray(2 << 20, ';'), Check::NoLanguage},
        {"an oversized picture in the cache", picturePath(picture), QByteArray(2 << 20, 'x'),
         Check::PictureFromNetwork},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.check == Check::SignedOut) {
            // Signing in comes before planting the file, because it fills the keychain and would
            // write over the planted account.
            ASSERT_TRUE(signIn());
        }
        ASSERT_TRUE(put(c.path, c.bytes));
        // The two account cases share one path. Without this, the file set aside by the first
        // could be measured in the second.
        QFile::remove(c.path + kAside);

        switch (c.check) {
        case Check::SignedOut: {
            // Drops the account held in memory, so the next account() has to go back to the
            // planted file.
            AccountManager::shared().discardLoadedAccount();
            EXPECT_TRUE(AccountManager::shared().account().accessToken.isNull());
            EXPECT_TRUE(AccountManager::shared().account().userName.isNull());
            // Lets the keychain finish before a readable archive is put back, otherwise the old
            // credentials might still be found.
            ASSERT_TRUE(platform::Keychain::waitForPending());
            // The keychain no longer holds the lost session's credentials either.
            ASSERT_TRUE(put(c.path, archive));
            AccountManager::shared().discardLoadedAccount();
            EXPECT_EQ(AccountManager::shared().account().userName, "13800138000");
            EXPECT_TRUE(AccountManager::shared().account().accessToken.isNull());
            EXPECT_TRUE(AccountManager::shared().account().password.isNull());
            break;
        }
        case Check::NoLanguage:
            EXPECT_FALSE(platform::UserDefaults::contains(QStringLiteral("appLanguage")));
            platform::UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
            // The new file holds just the fresh setting, not the 2 MiB that were there before.
            EXPECT_LT(QFileInfo(c.path).size(), 1024);
            break;
        case Check::PictureFromNetwork:
            EXPECT_TRUE(loadPicture(picture));
            break;
        }
        // Equal sizes show that the original was kept whole instead of being cut or deleted.
        EXPECT_EQ(QFileInfo(c.path + kAside).size(), c.bytes.size()) << "not set aside";
    }
}

TEST_F(StoredFilesTest, StatisticsKeepTheNewestEventsWithinABound) {
    const QString path = platform::UsageStatistics::eventsFilePath();
    // 600 * 1024 = 614,400 bytes of blank lines, enough for the next event to start a new file.
    ASSERT_TRUE(put(path, QByteArray(600 * 1024, '\n')));
    platform::UsageStatistics::pageStart(QStringLiteral("Newest"));
    EXPECT_LT(QFileInfo(path).size(), 1024);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Newest"));
    // The old events are kept under the second path at their full size, so the current file can
    // start small without dropping them at once.
    EXPECT_EQ(QFileInfo(platform::UsageStatistics::previousEventsFilePath()).size(), 600 * 1024);
}

} // namespace
