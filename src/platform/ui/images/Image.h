#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

namespace ui {

// Named images from the app's resources (":/images/NAME.svg|png") and images of a colour.
class Image {
public:
    // A null image when the name is empty or unknown.
    static QImage named(const QString &name);
    // The name a named image was loaded by (kept by its copies); empty for other images.
    static QString nameOf(const QImage &image);
    // Loads these named images on a worker, for a screen about to show them: named() then finds
    // them loaded, or waits for the one being loaded.
    static void prefetch(const QStringList &names);
    static QImage withColor(const QColor &color, const QSizeF &size = QSizeF(1, 1));
    // The image's size in points.
    static QSizeF pointSize(const QImage &image);

    // Loaded images are kept within this many bytes, the least recently asked for going first;
    // screens keep what they show.
    static constexpr qint64 kCacheBytes = 16LL * 1024 * 1024;
    static qint64 cachedBytes();
};

} // namespace ui
