/*
 * Runs a login, a silent session renewal and an image upload with debug logging on, then searches
 * all captured log lines and data files for passwords, tokens and store secrets. AppLog installs
 * itself as the Qt message handler for the time of those calls. The fixture's helpers each perform
 * one step and wait for its callback, and the tokens they return become search terms. The search
 * comes last, after the keychain writes have finished.
 */
#include "BuildSettings.h"
#include "app/session/AccountManager.h"
#include "kit/net/AliOSSInfoResp.h"
#include "kit/net/BaseParam.h"
#include "kit/net/QZAliOSSManager.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/SessionRequest.h"
#include "platform/foundation/Keychain.h"
#include "support/AccountServiceTest.h"
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>

using testsupport::waitUntil;

namespace {

// Every line logged while it lives, from any thread, with its category; the sample service's
// own lines are left out (it is the peer, not the app).
class AppLog {
public:
    AppLog() {
        // Lines of an earlier capture would otherwise remain, since the list outlives the object.
        s_lines.clear();
        // Debug lines can be off by default for a category; without this rule a secret logged at
        // that level would go unnoticed.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        m_previous = qInstallMessageHandler(&AppLog::handler);
    }
    ~AppLog() {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList lines() const {
        // The list is copied under the lock, since other threads may still be logging.
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &context, const QString &text) {
        const QLatin1String category(context.category ? context.category : "default");
        if (category == QLatin1String("brevan.sample"))
            return;
        QMutexLocker lock(&s_mutex);
        s_lines << category + QStringLiteral(": ") + text;
    }
    static inline QMutex s_mutex;
    // The collected lines are static because Qt takes a plain function as handler, so only one
    // AppLog may live at a time.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

struct Item {
    QString id;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id))

struct ItemResp : BaseResponse {
    Item data;
};
BOOST_DESCRIBE_STRUCT(ItemResp, (BaseResponse), (data))

class SecretLeakTest : public testsupport::AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        QZNetworkConfig::sharedConfig().debugMode = true;
        // upload() replaces the store data, which is shared by the whole process, so it is kept
        // here for TearDown.
        m_savedStore = QZAliOSSManager::aliOSSInfo();
    }
    void TearDown() override {
        QZAliOSSManager::setAliOSSInfo(m_savedStore);
        AccountServiceTest::TearDown();
    }

    QString login(const QString &hash) {
        bool done = false;
        AccountManager::loginWithUserName(
            "13800138000", hash, [&](const std::optional<AccSigninResp> &) { done = true; },
            [&](const QZError &) { done = true; });
        // An error also ends the wait, and the caller checks the token.
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return AccountManager::shared().account().accessToken;
    }

    // The first call with `expired` gets code 10000, so the request kit renews the session.
    QString renewOnce(const QString &expired) {
        // Only the expired token is turned away, so the repeat after the renewal passes with
        // whatever token the new login gave.
        service.setOverride("test/signed", [expired](const sample::RecordedRequest &request) {
            if (request.field("token") == expired)
                return sample::Answer{200, R"({"errcode":10000,"errmsg":"登录已过期"})"};
            return sample::Answer{200, R"({"errcode":0,"data":{"id":"ok"}})"};
        });
        std::optional<ItemResp> reply;
        SessionRequest::postWithParam<ItemResp>(
            BaseParam{}, "test/signed",
            [&](const std::optional<QZError> &, const std::optional<ItemResp> &r) {
                // A failed call still puts a default record here, so the wait ends at once and the
                // success check reports it.
                reply = r.value_or(ItemResp{});
            });
        // The limit leaves room for the pause of one second or more before a silent login.
        EXPECT_TRUE(waitUntil([&] { return reply.has_value(); }, 10000));
        EXPECT_TRUE(reply && reply->success);
        return AccountManager::shared().account().accessToken;
    }

    void upload() {
        std::optional<AliOSSInfoResp> info;
        QZApiRequest::postWithParam<AliOSSInfoResp>(
            QZNoParam{}, "base/oss-api/info",
            [&](const std::optional<QZError> &, const std::optional<AliOSSInfoResp> &r) {
                info = r.value_or(AliOSSInfoResp{});
            });
        ASSERT_TRUE(waitUntil([&] { return info.has_value(); }));
        ASSERT_TRUE(info->success);
        // Must come before the upload, which uses the store data set here.
        QZAliOSSManager::setAliOSSInfo(info->data);
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        bool done = false;
        std::optional<QZAliOSSError> error;
        QZAliOSSManager::uploadImage(
            image, [&](const std::optional<QZAliOSSError> &e, const QStringList &) {
                error = e;
                done = true;
            });
        ASSERT_TRUE(waitUntil([&] { return done; }, 10000));
        EXPECT_FALSE(error.has_value());
    }

    // Every file under the data folder, by path.
    QMap<QString, QByteArray> dataFiles() const {
        QMap<QString, QByteArray> files;
        // Hidden and system files are included, so a secret in a dot file or a subfolder is found
        // too.
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                files.insert(file.fileName(), file.readAll());
        }
        return files;
    }

    QZAliOSSInfoDM m_savedStore;
};

} // namespace

// After a login, a silent renewal and an upload, no file of the data folder and no logged line
// holds a credential or an object-store secret.
TEST_F(SecretLeakTest, NoCredentialOrStoreSecretInFilesOrLog) {
    const QString hash = AccountManager::passwordEncrypt("sample-pass-1");
    const QString storeSecret =
        service.content().raw("oss").toObject()["accessKeySecret"].toString();
    QString firstToken, renewedToken;
    QStringList lines;
    {
        AppLog log;
        firstToken = login(hash);
        ASSERT_FALSE(firstToken.isEmpty());
        renewedToken = renewOnce(firstToken);
        ASSERT_FALSE(renewedToken.isEmpty());
        EXPECT_NE(renewedToken, firstToken);
        upload();
        // Waited for inside the scope, so lines logged during the keychain writes are still
        // captured.
        ASSERT_TRUE(platform::Keychain::waitForPending());
        lines = log.lines();
    }
    // One login by the test and one made silently by the renewal.
    EXPECT_EQ(service.requests("usermember/user-api/login").size(), 2);

    const QMap<QString, QByteArray> files = dataFiles();
    // The capture is not empty: debug lines of the calls and the stored account are there.
    EXPECT_FALSE(lines.filter("Req Param").isEmpty());
    ASSERT_TRUE(files.contains(AccountManager::shared().accountFilePath()));

    const struct {
        const char *what;
        QString value;
    } secrets[] = {
        {"password hash", hash},
        {"password", QStringLiteral("sample-pass-1")},
        {"first token", firstToken},
        {"renewed token", renewedToken},
        {"store secret of the service", storeSecret},
        {"store secret of the build", QString::fromLatin1(build::kOssAccessKeySecret)},
    };
    for (const auto &secret : secrets) {
        SCOPED_TRACE(secret.what);
        // An empty value is contained in any text, and a very short one could match by chance.
        ASSERT_GE(secret.value.size(), 8);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            EXPECT_FALSE(it.value().contains(secret.value.toUtf8())) << it.key().toStdString();
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains(secret.value)) << line.toStdString();
    }
}
