/*
 * Drives the shared image loader through its three sources: the address itself, the memory and the
 * disk cache. Pictures are written to a temporary directory and asked for by file address, so a
 * test can change or remove what the "network" holds between two requests. Most tests go through a
 * helper that turns the loader's callback into a returned result by waiting for it; a direct call
 * is used where the moment of the answer matters, or whether it comes at all.
 */
#include "platform/ui/images/ImageLoader.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <optional>

using testsupport::waitUntil;

namespace {

// What one completion was given. The tests expect an empty error with a picture, and a null image
// with a failure.
struct Result {
    QImage image;
    QString error;
};

class ImageLoaderTest : public testsupport::HomeTest {
protected:
    // The loader is shared by the whole process, so its memory is emptied on both sides of a test;
    // otherwise decoded pictures would stay on into the next one.
    void SetUp() override { ui::ImageLoader::shared().clearMemoryCache(); }
    void TearDown() override { ui::ImageLoader::shared().clearMemoryCache(); }

    // A picture of one colour served from a local file, which QNetworkAccessManager reads
    // like any other address.
    QUrl source(const QString &name, const QColor &colour, QSize size = QSize(8, 8)) {
        // RGB32 takes four bytes a pixel, which the memory budget test counts on. PNG is lossless,
        // so the colour can be compared exactly after loading.
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = sources.filePath(name + QStringLiteral(".png"));
        image.save(path, "PNG");
        return QUrl::fromLocalFile(path);
    }

    std::optional<Result> load(const QUrl &url, QObject *context) {
        // The callback shares ownership of the result, because after a timeout it may still run
        // when this function has returned. In that case the caller gets an empty optional, which
        // is different from an answer that carries an error.
        auto result = std::make_shared<std::optional<Result>>();
        ui::ImageLoader::shared().load(url, context,
                                       [result](const QImage &image, const QString &error) {
                                           *result = Result{image, error};
                                       });
        EXPECT_WAIT([result] { return result->has_value(); }, 3000);
        return *result;
    }

    std::optional<Result> load(const QUrl &url) { return load(url, &context); }

    QStringList cacheFiles() const {
        return QDir(ui::ImageLoader::shared().diskCacheDir()).entryList(QDir::Files);
    }

    QTemporaryDir sources;
    QObject context;
};

TEST_F(ImageLoaderTest, ServesFromTheNetworkThenMemoryThenDisk) {
    const QUrl url = source(QStringLiteral("red"), Qt::red);
    const auto fetched = load(url);
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(fetched->error.isEmpty()) << fetched->error.toStdString();
    EXPECT_EQ(fetched->image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(cacheFiles().size(), 1) << cacheFiles().join(u' ').toStdString();

    // Held in memory: answered before load() returns.
    bool atOnce = false;
    ui::ImageLoader::shared().load(url, &context, [&atOnce](const QImage &image, const QString &) {
        atOnce = !image.isNull();
    });
    EXPECT_TRUE(atOnce);

    // Out of memory and gone from the network: the disk copy answers, on a later turn.
    ui::ImageLoader::shared().clearMemoryCache();
    ASSERT_TRUE(QFile::remove(url.toLocalFile()));
    bool answered = false;
    ui::ImageLoader::shared().load(
        url, &context, [&answered](const QImage &, const QString &) { answered = true; });
    EXPECT_FALSE(answered);
    const auto fromDisk = load(url);
    ASSERT_TRUE(fromDisk);
    EXPECT_EQ(fromDisk->image.pixelColor(0, 0), QColor(Qt::red));
}

// Pictures of more bytes than the memory budget: the memory keeps the latest within it.
TEST_F(ImageLoaderTest, MemoryKeepsTheLatestPicturesWithinItsBudget) {
    const QSize size(1024, 1024); // 4 MB decoded
    // Three pictures more than the budget can hold: 1024 x 1024 x 4 bytes is 4 << 20, so a budget
    // of 40 MB, for example, would give 10 + 3 = 13. The limit is checked after each load, not
    // just at the end.
    const int count = int(ui::ImageLoader::kMemoryCacheBytes / (4 << 20)) + 3;
    QUrl last;
    for (int i = 0; i < count; ++i) {
        last = source(QStringLiteral("big-%1").arg(i), QColor::fromHsv(i * 30, 255, 255), size);
        const auto fetched = load(last);
        ASSERT_TRUE(fetched && fetched->error.isEmpty());
        EXPECT_LE(ui::ImageLoader::shared().memoryCacheBytes(), ui::ImageLoader::kMemoryCacheBytes);
    }
    bool atOnce = false;
    ui::ImageLoader::shared().load(last, &context, [&atOnce](const QImage &image, const QString &) {
        atOnce = !image.isNull();
    });
    EXPECT_TRUE(atOnce) << "the latest picture left the memory";
}

TEST_F(ImageLoaderTest, ACutCacheFileIsFetchedAgainAndReplaced) {
    const QUrl url = source(QStringLiteral("blue"), Qt::blue);
    ASSERT_TRUE(load(url));
    ASSERT_EQ(cacheFiles().size(), 1);
    const QString cached =
        QDir(ui::ImageLoader::shared().diskCacheDir()).filePath(cacheFiles().first());
    // The file starts like a PNG but ends before any picture data, so it exists in the cache and
    // cannot be decoded.
    ASSERT_TRUE(testsupport::writeFile(cached, QByteArrayLiteral("\x89PNG\r\n")));
    ui::ImageLoader::shared().clearMemoryCache();
    // The same name gives the same path and so the same address. Green can then only come from a
    // new fetch, as the cache held blue.
    source(QStringLiteral("blue"), Qt::green); // the network now has a newer picture

    const auto result = load(url);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->image.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_FALSE(QImage(cached).isNull()) << "the cut file is replaced by the fetched one";
    EXPECT_EQ(cacheFiles().size(), 1);
}

TEST_F(ImageLoaderTest, FailuresReachEveryWaiterAndLeaveNoFile) {
    const QString path = sources.filePath(QStringLiteral("page.png"));
    ASSERT_TRUE(testsupport::writeFile(path, QByteArrayLiteral("<html>not a picture</html>")));
    const QUrl url = QUrl::fromLocalFile(path);
    int calls = 0;
    QString firstError;
    // This request is not waited for, so the next one for the same address joins while it is still
    // open. Both must be answered, and this one exactly once.
    ui::ImageLoader::shared().load(url, &context, [&](const QImage &image, const QString &error) {
        ++calls;
        firstError = error;
        EXPECT_TRUE(image.isNull());
    });
    const auto second = load(url);
    ASSERT_TRUE(second);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(firstError, QStringLiteral("not an image"));
    EXPECT_EQ(second->error, QStringLiteral("not an image"));
    EXPECT_TRUE(cacheFiles().isEmpty()) << cacheFiles().join(u' ').toStdString();

    const auto missing = load(QUrl::fromLocalFile(sources.filePath(QStringLiteral("none.png"))));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->image.isNull());
    EXPECT_FALSE(missing->error.isEmpty());
}

// A picture that failed is not asked for again at once, but it is once a short pause has
// passed: the next time it is shown it can arrive.
TEST_F(ImageLoaderTest, AFailedPictureIsAskedForAgainAfterAPause) {
    const QString name = QStringLiteral("late");
    const QUrl url = QUrl::fromLocalFile(sources.filePath(name + QStringLiteral(".png")));
    const auto failed = load(url);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->image.isNull());

    source(name, Qt::magenta); // the picture can be had now
    // The file exists by now, so a null image shows that the loader answered from the remembered
    // failure without reading the address again.
    const auto soon = load(url);
    ASSERT_TRUE(soon);
    EXPECT_TRUE(soon->image.isNull()) << "asked again at once";

    std::optional<Result> later;
    // Asks again and again, since null answers are expected until the pause is over. The limit is
    // the pause plus three seconds for the fetch itself.
    EXPECT_TRUE(waitUntil(
        [&] {
            later = load(url);
            return later && !later->image.isNull();
        },
        int(ui::ImageLoader::kRetryAfterMs) + 3000));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->image.pixelColor(0, 0), QColor(Qt::magenta));
}

TEST_F(ImageLoaderTest, ACompletionWhoseContextIsGoneIsNotCalled) {
    const QUrl url = source(QStringLiteral("gone"), Qt::yellow);
    bool called = false;
    {
        // Destroyed at the end of the block, before the event loop has had a turn in which to
        // deliver the answer.
        QObject shortLived;
        ui::ImageLoader::shared().load(
            url, &shortLived, [&called](const QImage &, const QString &) { called = true; });
    }
    // Waiting for a second request to the same address gives the first completion its chance to
    // run, so the check below is not merely too early.
    EXPECT_TRUE(load(url)) << "a waiter that lives still gets the picture";
    EXPECT_FALSE(called);
}

} // namespace
