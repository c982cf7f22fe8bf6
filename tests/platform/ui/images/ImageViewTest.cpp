#include "platform/ui/images/ImageView.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageLoader.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

class ImageViewTest : public testsupport::HomeTest {
protected:
    void SetUp() override { ui::ImageLoader::shared().clearMemoryCache(); }
    void TearDown() override { ui::ImageLoader::shared().clearMemoryCache(); }

    QUrl file(const QString &name, const QByteArray &bytes) {
        const QString path = sources.filePath(name);
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return QUrl::fromLocalFile(path);
    }

    // Waits until the loader has answered `url`: its waiters complete in the order they came.
    void settle(const QUrl &url) {
        bool done = false;
        QObject context;
        ui::ImageLoader::shared().load(url, &context,
                                       [&done](const QImage &, const QString &) { done = true; });
        EXPECT_WAIT([&done] { return done; }, 3000);
    }

    QTemporaryDir sources;
};

// What a view shows once its address has answered: the picture, or for an answer that is no
// picture the given placeholder or else the system's; an empty address shows nothing.
TEST_F(ImageViewTest, AnAnswerThatIsNoPictureShowsAPlaceholder) {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
    }
    const QImage system = ui::Image::named(QStringLiteral("占位"));
    const QImage given = ui::Image::withColor(Qt::blue, QSizeF(4, 4));
    ASSERT_FALSE(system.isNull());
    const struct {
        const char *name;
        QUrl url;
        QImage placeholder;
        QRgb centre; // of the image shown; 0 for none
    } cases[] = {
        {"picture", file(QStringLiteral("a.png"), png), {}, qRgb(255, 0, 0)},
        {"page",
         file(QStringLiteral("b.png"), "<html>no picture</html>"),
         {},
         system.pixel(100, 100)},
        {"cut",
         file(QStringLiteral("c.png"), png.left(png.size() / 2)),
         {},
         system.pixel(100, 100)},
        {"page with placeholder", file(QStringLiteral("d.png"), "<html></html>"), given,
         given.pixel(2, 2)},
        {"number for an address", QUrl(QStringLiteral("12345")), {}, system.pixel(100, 100)},
        {"empty address", QUrl(), {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui::ImageView view;
        view.setImageUrl(c.url, c.placeholder);
        settle(c.url);
        const QImage shown = view.image();
        if (c.centre == 0) {
            EXPECT_TRUE(shown.isNull());
            continue;
        }
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), c.centre);
    }
}

// Left half red, right half blue.
QImage halves(const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    return image;
}

QImage drawn(ui::ImageView &view) {
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The picture is made once per size, mode and shape: each change after a paint is drawn.
TEST(ImageView, DrawsThePictureForItsCurrentSizeModeAndCorners) {
    ui::ImageView view;
    view.setImage(halves(QSize(200, 100)));
    view.resize(100, 50); // to fill: half and half
    QImage image = drawn(view);
    EXPECT_EQ(image.pixel(10, 25), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(90, 25), qRgb(0, 0, 255));

    view.resize(200, 50); // still filling the new width
    image = drawn(view);
    EXPECT_EQ(image.pixel(190, 25), qRgb(0, 0, 255));

    view.setContentMode(ui::ImageView::ContentMode::ScaleAspectFit); // 100 x 50, centred
    image = drawn(view);
    EXPECT_EQ(image.pixel(20, 25), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(60, 25), qRgb(255, 0, 0));

    view.setContentMode(ui::ImageView::ContentMode::ScaleAspectFill); // 200 x 100, middle
    image = drawn(view);
    EXPECT_EQ(image.pixel(1, 25), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(198, 25), qRgb(0, 0, 255));

    view.setCornerRadius(20);
    view.setClipsToBounds(true); // the corners are left out
    image = drawn(view);
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(25, 25), qRgb(255, 0, 0));

    view.setImage(halves(QSize(20, 10)).mirrored(true, false)); // a new image, same size
    image = drawn(view);
    EXPECT_EQ(image.pixel(25, 25), qRgb(0, 0, 255));
}

} // namespace
