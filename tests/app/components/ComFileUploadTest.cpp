/*
 * Uploads bytes, files and images and checks the outcome from both ends: the addresses handed to
 * the callbacks, and the multipart body the service recorded. A Result gathers whichever callback
 * fires; every test starts an upload, waits for done and only then reads the rest. The shared
 * network configuration points at the test service for the length of one test.
 */
#include "app/components/ComFileUpload.h"
#include "MultipartForm.h"
#include "kit/net/QZNetworkConfig.h"
#include "support/ServiceFixture.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using testsupport::waitUntil;

namespace {

// The callbacks capture this, so a Result must stay where it is and outlive its upload. Waiting
// for done before it leaves scope ensures that.
struct Result {
    bool done = false;
    QStringList urls;
    // Optional so that a success, with no value, differs from a failure whose text is empty.
    std::optional<QString> failure;

    ComFileUpload::Success single() {
        return [this](const QString &url) { done = true, urls = {url}; };
    }
    ComFileUpload::BatchSuccess batch() {
        return [this](const QStringList &list) { done = true, urls = list; };
    }
    ComFileUpload::Failure failed() {
        return [this](const QString &text) { done = true, failure = text; };
    }
};

class ComFileUploadTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
    }
    void TearDown() override {
        // Puts the whole shared configuration back to its defaults, so the service address does
        // not reach later tests.
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }

    // A timeout ends only this helper and not the calling test, which is why callers check the
    // list size before they index into it.
    void wait(const Result &result) {
        ASSERT_TRUE(waitUntil([&] { return result.done; }));
    }

    // Looks at the latest request only. The content type has to be passed along because it carries
    // the boundary that separates the parts; without any request the list is empty.
    QList<sample::FormPart> sentParts(const QString &path) const {
        const auto sent = service.requests(path);
        if (sent.isEmpty())
            return {};
        return sample::parseMultipart(sent.last().headers.value("content-type"), sent.last().body);
    }
};

} // namespace

TEST_F(ComFileUploadTest, SingleBytesAreStoredUnderTheReturnedAddress) {
    Result result;
    ComFileUpload::singleWithData("picture bytes", "me.jpg", result.single(), result.failed());
    wait(result);
    ASSERT_FALSE(result.failure) << result.failure->toStdString();
    ASSERT_EQ(result.urls.size(), 1);
    // Fetching the returned address shows that it leads to the stored bytes, not merely that some
    // address came back.
    EXPECT_EQ(testsupport::httpGet(result.urls[0]), "picture bytes");

    const auto parts = sentParts("base/pic-api/upload");
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].name, "file");
    EXPECT_EQ(parts[0].fileName, "me.jpg");
    // The part's content type is the literal word "file", not an image type derived from the name.
    EXPECT_EQ(parts[0].contentType, "file");
}

TEST_F(ComFileUploadTest, BatchNamesMissingFileNamesByTheMillisecond) {
    Result result;
    // Two pieces of data but one name: the first part takes "first.png", the second falls back to
    // a generated one.
    ComFileUpload::batchWithData({"one", "two"}, {"first.png"}, result.batch(), result.failed());
    wait(result);
    ASSERT_FALSE(result.failure);
    ASSERT_EQ(result.urls.size(), 2);
    EXPECT_EQ(testsupport::httpGet(result.urls[0]), "one");
    EXPECT_EQ(testsupport::httpGet(result.urls[1]), "two");

    const auto parts = sentParts("base/pic-api/uploads");
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, "file[]");
    EXPECT_EQ(parts[1].name, "file[]");
    EXPECT_EQ(parts[0].fileName, "first.png");
    // Milliseconds since 1970 have 13 digits for present-day dates, so the pattern fits without
    // knowing the exact moment.
    EXPECT_TRUE(QRegularExpression("^\\d{13}\\.jpg$").match(parts[1].fileName).hasMatch())
        << parts[1].fileName.constData();
}

TEST_F(ComFileUploadTest, RepliesBecomeAddressesOrFailureTexts) {
    // On failure urls is expected to stay empty, because only the success callbacks fill it. In
    // the first case three parts yield two addresses, so positions in the reply list need not
    // match those of the input.
    struct Case {
        const char *name;
        sample::Answer answer;
        QStringList urls;
        std::optional<QString> failure;
    };
    const Case cases[] = {
        {"elements without url are left out",
         {200, R"({"errcode":0,"data":[{"url":"u1"},{},{"url":"u3"}]})"},
         {"u1", "u3"},
         std::nullopt},
        {"refusal gives errmsg", {200, R"({"errcode":1001,"errmsg":"太大了"})"}, {}, "太大了"},
        {"HTTP failure gives the transport text", {500, "oops"}, {}, "服务器出错，请稍后重试"},
    };
    for (const Case &c : cases) {
        // Replaces the override of the previous case. The lambda refers to c, which is valid
        // because the upload is waited for within the same pass.
        service.setOverride("base/pic-api/uploads",
                            [&](const sample::RecordedRequest &) { return c.answer; });
        Result result;
        ComFileUpload::batchWithData({"x", "y", "z"}, {}, result.batch(), result.failed());
        wait(result);
        EXPECT_EQ(result.urls, c.urls) << c.name;
        EXPECT_EQ(result.failure, c.failure) << c.name;
    }
}

TEST_F(ComFileUploadTest, FilesGoUnderTheirNamesAndUnreadableOnesAreLeftOut) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scan.pdf");
    ASSERT_TRUE(testsupport::writeFile(path, "pdf bytes"));

    Result result;
    // The missing file comes first, so the single address belongs to the second path. One
    // unreadable file does not turn the batch into a failure.
    ComFileUpload::batchWithFile({dir.filePath("missing.txt"), path}, result.batch(),
                                 result.failed());
    wait(result);
    ASSERT_EQ(result.urls.size(), 1);
    EXPECT_EQ(testsupport::httpGet(result.urls[0]), "pdf bytes");
    const auto parts = sentParts("base/pic-api/uploads");
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].fileName, "scan.pdf");
}

TEST_F(ComFileUploadTest, ImagesAreSentAsJpegAndUnencodableOnesAreSkipped) {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    Result result;
    // A null QImage has nothing to encode and is dropped, leaving one address for two inputs.
    ComFileUpload::batchWithImages({QImage(), image}, result.batch(), result.failed());
    wait(result);
    ASSERT_EQ(result.urls.size(), 1);
    // Naming the format makes decoding fail if the bytes are not JPEG. The size is compared rather
    // than the pixels, since JPEG is lossy.
    EXPECT_EQ(QImage::fromData(testsupport::httpGet(result.urls[0]), "JPG").size(), QSize(10, 10));

    Result single;
    ComFileUpload::singleWithImage(image, single.single(), single.failed());
    wait(single);
    ASSERT_EQ(single.urls.size(), 1);
    // No file name was passed in, so the extension comes from the upload code.
    EXPECT_TRUE(single.urls[0].endsWith(".jpg"));
}
