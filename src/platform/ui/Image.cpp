#include "platform/ui/Image.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {
namespace {
constexpr qreal kScale = 2.0;
}

QImage Image::named(const QString &name) {
    if (name.isEmpty())
        return {};
    static QHash<QString, QImage> cache;
    if (auto it = cache.constFind(name); it != cache.constEnd())
        return *it;
    QImage image;
    const QString base = QStringLiteral(":/images/") + name;
    // Drawings are rendered here rather than shipped as PNGs: their flat shapes fill faster than
    // the same pixels decode.
    if (QFile::exists(base + QStringLiteral(".svg"))) {
        QSvgRenderer svg(base + QStringLiteral(".svg"));
        const QSize size = svg.defaultSize();
        image = QImage(size * kScale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
        p.end();
        image.setDevicePixelRatio(kScale);
    } else if (QFile::exists(base + QStringLiteral("@2x.png"))) {
        // An explicit format spares the reader probing every image plugin.
        image.load(base + QStringLiteral("@2x.png"), "PNG");
        image.setDevicePixelRatio(2.0);
    } else if (QFile::exists(base + QStringLiteral(".png"))) {
        image.load(base + QStringLiteral(".png"), "PNG");
    }
    cache.insert(name, image);
    return image;
}

QImage Image::withColor(const QColor &color, const QSizeF &size) {
    QImage image(size.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QSizeF Image::pointSize(const QImage &image) {
    return image.isNull() ? QSizeF() : QSizeF(image.size()) / image.devicePixelRatio();
}

} // namespace ui
