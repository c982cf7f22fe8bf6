/*
 * Sends multipart uploads to the sample service and parses the recorded body back into parts, so
 * the tests compare what really went over the wire. The fixture answers the upload path with a
 * success reply, and its upload() helper runs one call to its end and returns the parts of the
 * last request. The tests then look at the order of fields and parts, the choice between file part
 * and plain field, and the quoting of file names.
 */
#include "kit/net/QZFileUploadReq.h"
#include "MultipartForm.h"
#include "kit/net/BaseResponse.h"
#include "kit/net/QZNetworkConfig.h"
#include "support/ServiceFixture.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

using testsupport::waitUntil;

namespace {

// Declared as note, then alpha, the reverse of the alphabet, so a body that starts with alpha
// shows that fields are sorted by name and not sent as declared.
struct NoteParam {
    QString note;
    QString alpha;
};
// Describes the members to Boost so that generic code can list them by name; a member left out
// here would be invisible to it.
BOOST_DESCRIBE_STRUCT(NoteParam, (), (note, alpha))

QZFileUploadBody bytesPart(const QString &name, const QByteArray &data, const QString &fileName,
                           const QString &mimeType) {
    QZFileUploadBody part;
    part.dataType = QZFileUploadBody::kData;
    part.name = name;
    part.data = data;
    part.fileName = fileName;
    part.mimeType = mimeType;
    return part;
}

class QZFileUploadReqTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
        // A fixed success reply, so a failed upload() points at the sending side and not at the
        // service's content.
        service.setOverride("test/upload", [](const sample::RecordedRequest &) {
            return sample::Answer{200, R"({"errcode":0,"errmsg":"ok"})"};
        });
    }
    void TearDown() override {
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }

    // Uses EXPECT and not ASSERT because a fatal assertion can't return from a function with a
    // result; with nothing recorded it returns an empty list, which the callers' size checks
    // catch.
    template <class Param>
    QList<sample::FormPart> upload(const Param &param, const QList<QZFileUploadBody> &parts) {
        std::optional<bool> succeeded;
        QZFileUploadReq::uploadWithParam<BaseResponse>(
            param, "test/upload", parts,
            [&](const std::optional<QZError> &error, const std::optional<BaseResponse> &reply) {
                // Succeeds on three conditions at once: no error, a reply that could be read, and
                // a reply that reports success.
                succeeded = !error && reply && reply->success;
            });
        EXPECT_TRUE(waitUntil([&] { return succeeded.has_value(); }));
        EXPECT_TRUE(succeeded.value_or(false));
        const auto sent = service.requests("test/upload");
        if (sent.isEmpty())
            return {};
        EXPECT_EQ(sent.last().method, "POST");
        return sample::parseMultipart(sent.last().headers.value("content-type"), sent.last().body);
    }
};

} // namespace

TEST_F(QZFileUploadReqTest, FieldsComeFirstInOrderThenPartsByKind) {
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.txt");
    ASSERT_TRUE(testsupport::writeFile(path, "file contents"));

    QZFileUploadBody fromFile;
    fromFile.dataType = QZFileUploadBody::kFileURL;
    fromFile.fileURL = QUrl::fromLocalFile(path);
    fromFile.name = "doc";
    fromFile.fileName = "notes.txt";
    fromFile.mimeType = "text/plain";

    QZFileUploadBody fromStream;
    fromStream.dataType = QZFileUploadBody::kInputStream;
    fromStream.inputStream = std::make_shared<QBuffer>();
    // The buffer is handed over unopened with ten bytes in it, while lengthStream is 4, so the
    // part should carry just "0123".
    static_cast<QBuffer *>(fromStream.inputStream.get())->setData("0123456789");
    fromStream.lengthStream = 4;
    fromStream.name = "stream";
    fromStream.fileName = "s.bin";
    fromStream.mimeType = "application/octet-stream";

    QZFileUploadBody unknown = bytesPart("ignored", "x", "x.bin", "a/b");
    // Matches none of the kinds used above. Such a part is expected to be left out without failing
    // the upload, and so is the one below whose file doesn't exist.
    unknown.dataType = 7;

    QZFileUploadBody missingFile = fromFile;
    missingFile.fileURL = QUrl::fromLocalFile(dir.filePath("absent.txt"));

    const auto parts = upload(NoteParam{"n", "a"}, {bytesPart("pic", "JPEG", "p.jpg", "image/jpeg"),
                                                    fromFile, fromStream, unknown, missingFile});
    struct Expected {
        QByteArray name, fileName, contentType, data;
    };
    // Five entries for seven inputs: two sorted fields, then the three usable parts in list order.
    // Fields have neither file name nor content type.
    const Expected expected[] = {
        {"alpha", "", "", "a"},
        {"note", "", "", "n"},
        {"pic", "p.jpg", "image/jpeg", "JPEG"},
        {"doc", "notes.txt", "text/plain", "file contents"},
        {"stream", "s.bin", "application/octet-stream", "0123"},
    };
    ASSERT_EQ(parts.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(parts[i].name, expected[i].name) << i;
        EXPECT_EQ(parts[i].fileName, expected[i].fileName) << i;
        EXPECT_EQ(parts[i].contentType, expected[i].contentType) << i;
        EXPECT_EQ(parts[i].data, expected[i].data) << i;
    }
}

// One part lacks the type, the other the file name. Either gap is enough to lose both in the body,
// so the file name "a.jpg" isn't sent although it was given.
TEST_F(QZFileUploadReqTest, BytesWithoutBothFileNameAndTypeGoAsPlainFields) {
    const auto parts = upload(
        QZNoParam{}, {bytesPart("a", "1", "a.jpg", ""), bytesPart("b", "2", "", "image/jpeg")});
    ASSERT_EQ(parts.size(), 2);
    for (const auto &part : parts) {
        EXPECT_TRUE(part.fileName.isEmpty()) << part.name.constData();
        EXPECT_TRUE(part.contentType.isEmpty()) << part.name.constData();
    }
}

TEST_F(QZFileUploadReqTest, RepeatedNamesKeepListOrderAndSlotsAreEmptiedAfter) {
    // Equal names must not be merged or reordered; the data "1", "2", "3" tells the parts apart,
    // matched by i + 1 below.
    const auto parts = upload(QZNoParam{}, {bytesPart("file[]", "1", "1.jpg", "file"),
                                            bytesPart("file[]", "2", "2.jpg", "file"),
                                            bytesPart("file[]", "3", "3.jpg", "file")});
    ASSERT_EQ(parts.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(parts[i].name, "file[]");
        EXPECT_EQ(parts[i].data, QByteArray::number(i + 1));
    }
    // The call's details sit in static slots while it runs. Emptying them at the end keeps the
    // path and the parts' bytes from lingering into the next call.
    EXPECT_TRUE(QZFileUploadReq::requestApiPath().isEmpty());
    EXPECT_TRUE(QZFileUploadReq::QZFileUploadBody().isEmpty());
}

TEST_F(QZFileUploadReqTest, QuotesInAFileNameCannotBreakThePartHeader) {
    // Sent raw, the first quote would end the file name and the rest would read as a second name
    // parameter. Written as %22, the whole text stays inside the one file name and the part keeps
    // the name "f".
    const auto parts =
        upload(QZNoParam{}, {bytesPart("f", "x", "a\"; name=\"evil.jpg", "image/jpeg")});
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].name, "f");
    EXPECT_EQ(parts[0].fileName, "a%22; name=%22evil.jpg");
}
