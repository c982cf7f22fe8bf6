#include "platform/ui/images/Image.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

// True when the image shows something: not one flat colour and not fully transparent.
bool showsSomething(const QImage &image) {
    const QRgb first = image.pixel(0, 0);
    bool varies = false, visible = false;
    for (int y = 0; y < image.height() && !(varies && visible); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            varies = varies || p != first;
            visible = visible || qAlpha(p) > 0;
        }
    return varies && visible;
}

} // namespace

// Drawings come at twice their SVG's width and height with device pixel ratio 2, so they lay out
// at the drawing's size in points, sharp on the screen, in the format painting takes as it is.
TEST(Image, NamedDrawingHasItsSizeAtScaleTwo) {
    const struct {
        const char16_t *name;
        QSize svgSize; // the SVG's width and height attributes
    } cases[] = {
        {u"home_special", {345, 170}},
        {u"HUDProgress.bundle/hud_failed", {36, 36}},
        {u"占位", {100, 100}},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        const QImage image = ui::Image::named(name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.svgSize * 2);
        EXPECT_EQ(image.devicePixelRatio(), 2.0);
        EXPECT_EQ(ui::Image::pointSize(image), QSizeF(c.svgSize));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(showsSomething(image));
        EXPECT_EQ(ui::Image::named(name).cacheKey(), image.cacheKey()) << "decoded again";
    }
}

TEST(Image, UnknownOrEmptyNameIsNull) {
    EXPECT_TRUE(ui::Image::named(QStringLiteral("no_such_image")).isNull());
    EXPECT_TRUE(ui::Image::named(QString()).isNull());
}

// A worker loading ahead and the main thread asking at the same time load each image once and
// hand out the same picture.
TEST(Image, PrefetchedImagesAreLoadedOnceAndSharedWithTheMainThread) {
    const QStringList names{QStringLiteral("home_hot_map"), QStringLiteral("tabbar_card_sel"),
                            QStringLiteral("no_such_image"), QString(),
                            QStringLiteral("weather_sunny")};
    ui::Image::prefetch(names);
    QList<qint64> keys;
    for (const QString &name : names)
        keys.append(ui::Image::named(name).cacheKey());
    QThreadPool::globalInstance()->waitForDone();
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names.at(i).toStdString());
        const QImage image = ui::Image::named(names.at(i));
        EXPECT_EQ(image.cacheKey(), keys.at(i)) << "loaded a second time";
        EXPECT_EQ(image.isNull(), i == 2 || i == 3);
    }
}

// However many screens ask, the loaded images stay within their budget, the one asked for last
// still loaded.
TEST(Image, LoadedImagesStayWithinTheirBudget) {
    QStringList names;
    QDirIterator it(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next().mid(QStringLiteral(":/images/").size());
        names << QFileInfo(path).path() + u'/' + QFileInfo(path).baseName().section(u'@', 0, 0);
    }
    names.removeDuplicates();
    qint64 total = 0;
    for (QString name : names) {
        if (name.startsWith(QLatin1String("./")))
            name = name.mid(2);
        const QImage image = ui::Image::named(name);
        total += image.sizeInBytes();
        EXPECT_LE(ui::Image::cachedBytes(), ui::Image::kCacheBytes) << name.toStdString();
        EXPECT_EQ(ui::Image::named(name).cacheKey(), image.cacheKey()) << name.toStdString();
    }
    EXPECT_GT(total, ui::Image::kCacheBytes) << "the bundle fits the budget: nothing tried";
}
