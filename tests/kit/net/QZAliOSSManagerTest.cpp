/*
 * Uploads generated pictures to a sample store over HTTP and checks three sides of the result: the
 * report to the caller, the PUT requests the store recorded, and the log. The fixture fetches the
 * store settings from the service and installs them process-wide, so a guard puts the former ones
 * back after each test. Uploads finish asynchronously; the tests wait for a report or a number of
 * PUTs, then keep the event loop running a little longer so that a surplus report would be
 * counted. The last test does without the fixture and runs on the build-time settings.
 */
#include "kit/net/QZAliOSSManager.h"
#include "BuildSettings.h"
#include "kit/net/AliOSSInfoResp.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/QZNetworkConfig.h"
#include "support/ServiceFixture.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>

using testsupport::waitUntil;

namespace {

// Every log line written while it lives, from any thread.
class LogCapture {
public:
    // Clearing comes before installing, so lines left by an earlier capture don't count. The
    // buffer is static because a Qt message handler is a plain function without an object, which
    // means two captures can't be alive at once without mixing their lines.
    LogCapture() {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }

private:
    // May run on any thread that logs, hence the lock. The text is kept and not passed on to the
    // previous handler, so captured lines don't reach the console.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &text) {
        QMutexLocker lock(&s_mutex);
        s_lines << text;
    }
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// Records what a completion delivered. Counting the calls, and not just noting that one came, is
// what lets a test tell one report from two.
struct Batch {
    int reports = 0;
    std::optional<QZAliOSSError> error;
    QStringList addresses;

    QZAliOSSManager::Complete complete() {
        // The callback holds a pointer to this Batch, so the Batch must stay in place until the
        // report has come or has been dropped.
        return [this](const std::optional<QZAliOSSError> &e, const QStringList &a) {
            ++reports;
            error = e;
            addresses = a;
        };
    }
};

QImage filled(Qt::GlobalColor color) {
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Leaves out the POST that fetched the settings and the GETs that read pictures back, so positions
// in the result count uploads alone, in the order recorded.
QList<sample::RecordedRequest> puts(const sample::SampleService &service) {
    QList<sample::RecordedRequest> found;
    for (const sample::RecordedRequest &request : service.requests()) {
        if (request.method == "PUT")
            found << request;
    }
    return found;
}

// Keeps the process-wide settings of each test to itself.
class SettingsGuard {
public:
    SettingsGuard()
        : m_saved(QZAliOSSManager::aliOSSInfo()) {}
    ~SettingsGuard() { QZAliOSSManager::setAliOSSInfo(m_saved); }

private:
    QZAliOSSInfoDM m_saved;
};

// Settings from "base/oss-api/info" of the sample service, which also plays the store.
class QZAliOSSManagerTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
        std::optional<AliOSSInfoResp> reply;
        QZApiRequest::postWithParam<AliOSSInfoResp>(
            QZNoParam{}, "base/oss-api/info",
            [&](const std::optional<QZError> &, const std::optional<AliOSSInfoResp> &r) {
                // A failed call stores a default reply, so the wait ends at once and the check of
                // success below gives the verdict.
                reply = r.value_or(AliOSSInfoResp{});
            });
        ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }));
        ASSERT_TRUE(reply->success);
        info = reply->data;
        QZAliOSSManager::setAliOSSInfo(info);
    }
    void TearDown() override {
        // The configuration is shared by the whole process; a fresh one keeps this test's base URL
        // from reaching the next test.
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }

    // As a member it saves the settings when the fixture is constructed, before SetUp replaces
    // them, and restores them when the fixture is destroyed, after TearDown.
    SettingsGuard guard;
    QZAliOSSInfoDM info;
};

} // namespace

TEST_F(QZAliOSSManagerTest, ServiceSettingsMapIntoAllFiveFields) {
    const QJsonObject store = service.content().raw("oss").toObject();
    EXPECT_EQ(info.bucket, store["bucket"].toString());
    EXPECT_EQ(info.accessKey, store["accessKeyId"].toString());
    EXPECT_EQ(info.secretKey, store["accessKeySecret"].toString());
    EXPECT_EQ(info.endPoint, baseUrl() + "/oss");
    EXPECT_EQ(info.hostUrl, baseUrl() + "/oss/" + info.bucket + "/");
}

TEST_F(QZAliOSSManagerTest, ThreePicturesUploadInOrderUnderDistinctKeys) {
    LogCapture log;
    const QList<Qt::GlobalColor> colors{Qt::red, Qt::green, Qt::blue};
    Batch batch;
    QZAliOSSManager::uploadImages({filled(colors[0]), filled(colors[1]), filled(colors[2])},
                                  batch.complete());
    ASSERT_TRUE(waitUntil([&] { return batch.reports > 0; }, 15000));
    // Time for a second report to show up; without it the count of one would prove little.
    testsupport::pump(100);
    EXPECT_EQ(batch.reports, 1);
    EXPECT_FALSE(batch.error.has_value());
    ASSERT_EQ(batch.addresses.size(), 3);
    // Three addresses in a set of size three means no key was used twice.
    EXPECT_EQ(QSet<QString>(batch.addresses.begin(), batch.addresses.end()).size(), 3);

    const QRegularExpression keyForm(
        "^Tovrel/[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.jpg$");
    const auto sent = puts(service);
    ASSERT_EQ(sent.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString address = batch.addresses[i];
        ASSERT_TRUE(address.startsWith(info.hostUrl)) << address.toStdString();
        const QString key = address.mid(info.hostUrl.size());
        EXPECT_TRUE(keyForm.match(key).hasMatch()) << key.toStdString();
        // Ties the i-th address to the i-th recorded PUT, so both the reported order and the
        // sending order must follow the list of pictures.
        EXPECT_EQ(sent[i].path, "oss/" + info.bucket + "/" + key);
        EXPECT_EQ(sent[i].headers.value("content-type"), "image/jpeg");
        EXPECT_TRUE(sent[i]
                        .headers.value("authorization")
                        .startsWith("OSS " + info.accessKey.toUtf8() + ":"));
        EXPECT_TRUE(sent[i].headers.value("date").endsWith(" GMT"));

        const QImage stored = QImage::fromData(testsupport::httpGet(address), "JPG");
        ASSERT_FALSE(stored.isNull());
        EXPECT_EQ(stored.size(), QSize(24, 16));
        // JPEG is lossy, so hues are compared with a tolerance: red, green and blue lie at 0, 120
        // and 240 degrees, and a swapped picture would be off by far more than 10.
        EXPECT_LT(qAbs(QColor(stored.pixel(5, 5)).hue() - QColor(colors[i]).hue()), 10);
    }
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(info.secretKey)) << line.toStdString();
}

TEST_F(QZAliOSSManagerTest, WrongSecretIsRefusedAndReportedOnce) {
    LogCapture log;
    // Only the secret differs, so the requests are well formed and the store refuses them for
    // their signature.
    QZAliOSSInfoDM wrong = info;
    wrong.secretKey = "WrongSecret0000000000000000000";
    QZAliOSSManager::setAliOSSInfo(wrong);
    Batch batch;
    QZAliOSSManager::uploadImages({filled(Qt::red), filled(Qt::blue)}, batch.complete());
    // Waits for both PUTs and not for the report: the first refusal doesn't keep the second
    // picture from being sent, yet the two refusals must give one report.
    ASSERT_TRUE(waitUntil([&] { return puts(service).size() == 2; }, 15000));
    testsupport::pump(200);
    EXPECT_EQ(batch.reports, 1);
    ASSERT_TRUE(batch.error.has_value());
    EXPECT_EQ(batch.error->code, 403);
    EXPECT_EQ(batch.error->description, "SignatureDoesNotMatch");
    EXPECT_TRUE(batch.addresses.isEmpty());
    // Shows that the failure was logged at all; otherwise the search for secrets below could pass
    // on an empty log.
    EXPECT_TRUE(log.lines().join('\n').contains("upload object failed"));
    for (const QString &line : log.lines()) {
        EXPECT_FALSE(line.contains(wrong.secretKey)) << line.toStdString();
        EXPECT_FALSE(line.contains(info.secretKey)) << line.toStdString();
    }
}

TEST_F(QZAliOSSManagerTest, APictureThatCannotBeEncodedEndsTheBatchWithOneReport) {
    Batch batch;
    // The null QImage in the middle can't become a JPEG. Its neighbours are still uploaded, which
    // is why two PUTs are awaited after the report.
    QZAliOSSManager::uploadImages({filled(Qt::red), QImage(), filled(Qt::blue)}, batch.complete());
    ASSERT_TRUE(waitUntil([&] { return batch.reports > 0; }, 15000));
    ASSERT_TRUE(waitUntil([&] { return puts(service).size() == 2; }, 15000));
    testsupport::pump(200);
    EXPECT_EQ(batch.reports, 1);
    ASSERT_TRUE(batch.error.has_value());
    EXPECT_EQ(batch.error->code, QZAliOSSManager::kUnencodableImageCode);
}

TEST_F(QZAliOSSManagerTest, EmptyBatchReportsAtOnceAndSingleImageGivesOneAddress) {
    Batch empty;
    QZAliOSSManager::uploadImages({}, empty.complete());
    // No event loop runs between the call and this check, so the completion must have been called
    // inside uploadImages.
    EXPECT_EQ(empty.reports, 1); // synchronously
    ASSERT_TRUE(empty.error.has_value());
    EXPECT_EQ(empty.error->domain, "image param is nil");
    EXPECT_EQ(empty.error->code, -10000);

    Batch single;
    QZAliOSSManager::uploadImage(filled(Qt::yellow), single.complete());
    ASSERT_TRUE(waitUntil([&] { return single.reports > 0; }, 15000));
    EXPECT_FALSE(single.error.has_value());
    EXPECT_EQ(single.addresses.size(), 1);
}

TEST_F(QZAliOSSManagerTest, ReportIsDroppedWhenItsReceiverIsGone) {
    Batch batch;
    auto receiver = std::make_unique<QObject>();
    QZAliOSSManager::uploadImage(filled(Qt::red), batch.complete(), receiver.get());
    // Destroyed right after the start, before any answer can be handled. The picture still reaches
    // the store; just the report is dropped.
    receiver.reset();
    ASSERT_TRUE(waitUntil([&] { return puts(service).size() == 1; }, 15000));
    testsupport::pump(300);
    EXPECT_EQ(batch.reports, 0);
}

// The build-time settings, played by a sample store at the fallback endpoint with that key pair.
TEST(QZAliOSSManagerFallback, UploadBeforeTheServiceSettingsUsesTheFallback) {
    testsupport::TempHome home;
    SettingsGuard guard;
    const QZAliOSSInfoDM fallback = QZAliOSSManager::fallbackInfo();
    // Holds after the tests above because their guards restored the settings they found.
    EXPECT_EQ(QZAliOSSManager::aliOSSInfo().endPoint, fallback.endPoint);
    EXPECT_EQ(QZAliOSSManager::aliOSSInfo().bucket, fallback.bucket);
    EXPECT_EQ(fallback.endPoint, QString(build::kOssEndpoint));

    QTemporaryDir content;
    // The sample store is given the same key pair and bucket, so it can verify signatures made
    // with the fallback settings.
    ASSERT_TRUE(
        testsupport::writeFile(content.filePath("oss.json"),
                               QJsonDocument(QJsonObject{{"bucket", fallback.bucket},
                                                         {"accessKeyId", fallback.accessKey},
                                                         {"accessKeySecret", fallback.secretKey}})
                                   .toJson()));
    sample::SampleService store(content.path());
    const QUrl endpoint(fallback.endPoint);
    // The host is tested first, so no port is opened for an endpoint elsewhere. A URL without a
    // port counts as 80, and listen() giving 0 means the port couldn't be taken.
    if (endpoint.host() != "127.0.0.1" || store.listen(quint16(endpoint.port(80))) == 0)
        GTEST_SKIP() << "the fallback endpoint is not a free local port";

    Batch batch;
    QZAliOSSManager::uploadImage(filled(Qt::red), batch.complete());
    ASSERT_TRUE(waitUntil([&] { return batch.reports > 0; }, 15000));
    // The streamed text is evaluated only when the check fails, that is when an error exists to be
    // read.
    EXPECT_FALSE(batch.error.has_value()) << batch.error->description.toStdString();
    ASSERT_EQ(batch.addresses.size(), 1);
    EXPECT_TRUE(batch.addresses[0].startsWith(fallback.hostUrl));
    const auto sent = puts(store);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].path.startsWith("oss/" + fallback.bucket + "/Tovrel/"));
}
