#include "platform/ui/images/Image.h"

#include <QCache>
#include <QFile>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QWaitCondition>

namespace ui {
namespace {
constexpr qreal kScale = 2.0;
// The image's own text that keeps the name it was loaded by.
const QString kNameKey = QStringLiteral("name");

QImage load(const QString &name) {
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
    if (!image.isNull())
        image.setText(kNameKey, name);
    return image;
}

// Loaded images, shared by the main thread and the prefetching worker. A name being loaded is
// loaded once: whoever asks for it meanwhile waits for that load.
struct Loaded {
    Loaded() { images.setMaxCost(Image::kCacheBytes); }

    QMutex mutex;
    QWaitCondition done;
    QCache<QString, QImage> images; // cost: bytes
    QSet<QString> loading;
};

Loaded &loaded() {
    static Loaded shared;
    return shared;
}

qsizetype costOf(const QImage &image) {
    return qMax<qsizetype>(image.sizeInBytes(), 1);
}

enum class IfLoading { Wait, Skip };

QImage take(const QString &name, IfLoading ifLoading) {
    Loaded &shared = loaded();
    QMutexLocker lock(&shared.mutex);
    for (;;) {
        if (const QImage *image = shared.images.object(name))
            return *image;
        if (!shared.loading.contains(name))
            break;
        if (ifLoading == IfLoading::Skip)
            return {};
        shared.done.wait(&shared.mutex);
    }
    shared.loading.insert(name);
    lock.unlock();
    const QImage image = load(name);
    lock.relock();
    shared.loading.remove(name);
    // One larger than the whole budget is not kept.
    shared.images.insert(name, new QImage(image), costOf(image));
    shared.done.wakeAll();
    return image;
}

} // namespace

QImage Image::named(const QString &name) {
    if (name.isEmpty())
        return {};
    return take(name, IfLoading::Wait);
}

void Image::prefetch(const QStringList &names) {
    QThreadPool::globalInstance()->start([names] {
        for (const QString &name : names) {
            if (!name.isEmpty())
                take(name, IfLoading::Skip);
        }
    });
}

QImage Image::withColor(const QColor &color, const QSizeF &size) {
    QImage image(size.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

qint64 Image::cachedBytes() {
    Loaded &shared = loaded();
    QMutexLocker lock(&shared.mutex);
    return shared.images.totalCost();
}

QString Image::nameOf(const QImage &image) {
    return image.text(kNameKey);
}

QSizeF Image::pointSize(const QImage &image) {
    return image.isNull() ? QSizeF() : QSizeF(image.size()) / image.devicePixelRatio();
}

} // namespace ui
