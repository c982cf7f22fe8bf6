/*
 * Holds one picture and paints it into the view's bounds as the content mode asks. Each change of
 * picture goes through setImage, which also raises the load counter; setImageUrl remembers the
 * counter's value, and its completion drops a result whose value is out of date. Sizes are pixels
 * divided by the device pixel ratio, so layout and painting agree.
 */
#include "platform/ui/ImageView.h"

#include "platform/ui/ImageFetcher.h"

#include <QFile>
#include <QPainter>
#include <QPointer>

namespace ui {

ImageView::ImageView(QWidget *parent)
    : View(parent) {}

void ImageView::setImage(const QImage &image) {
    // A fetch still under way now holds an older number, so its result can't replace this picture.
    ++m_load;
    m_url.clear();
    m_image = image;
    invalidateIntrinsicSize();
    update();
}

void ImageView::setContentMode(ContentMode mode) {
    m_mode = mode;
    update();
}

void ImageView::setImageUrl(const QUrl &url, const QImage &placeholder) {
    setImage(placeholder);
    m_url = url;
    if (url.isEmpty())
        return;
    // Read after setImage has raised the counter, so the number belongs to this request.
    const int load = m_load;
    QPointer<ImageView> self(this);
    ImageFetcher::shared().fetch(url, this, [self, load](const QImage &image) {
        if (!self || self->m_load != load)
            return;
        if (!image.isNull()) {
            // setImage clears the address, so it is kept aside and put back.
            const QUrl keep = self->m_url;
            self->setImage(image);
            self->m_url = keep;
        }
        // After a failed fetch the placeholder stays and the signal carries false.
        Q_EMIT self->imageLoaded(!image.isNull());
    });
}

QImage ImageView::named(const QString &name) {
    if (name.isEmpty())
        return {};
    const QString base = QStringLiteral(":/images/") + name;
    const struct {
        const char *suffix;
        qreal scale;
    } variants[] = {{"", 1}, {".png", 1}, {"@2x.png", 2}, {"@3x.png", 3}, {".jpg", 1}};
    // The first variant that exists and decodes wins, so a plain file hides its "@2x" one.
    for (const auto &v : variants) {
        const QString path = base + QLatin1String(v.suffix);
        if (!QFile::exists(path))
            continue;
        QImage image(path);
        if (image.isNull())
            continue;
        // A 200 x 100 pixel "@2x" picture then measures 100 x 50 points.
        image.setDevicePixelRatio(v.scale);
        return image;
    }
    return {};
}

QSize ImageView::intrinsicContentSize() const {
    if (m_image.isNull())
        return QSize(0, 0);
    return (QSizeF(m_image.size()) / m_image.devicePixelRatio()).toSize();
}

void ImageView::paintContent(QPainter &p) {
    if (m_image.isNull())
        return;
    const QRectF bounds(rect());
    const QSizeF natural = QSizeF(m_image.size()) / m_image.devicePixelRatio();
    QRectF target = bounds;
    switch (m_mode) {
    case ContentMode::ScaleToFill:
        break;
    case ContentMode::AspectFit:
    case ContentMode::AspectFill: {
        // For a 200 x 100 picture in a 100 x 100 view, AspectFit gives 100 x 50 and AspectFill 200
        // x 100, both centred.
        const QSizeF s = natural.scaled(bounds.size(), m_mode == ContentMode::AspectFit
                                                           ? Qt::KeepAspectRatio
                                                           : Qt::KeepAspectRatioByExpanding);
        target = QRectF(QPointF(0, 0), s);
        target.moveCenter(bounds.center());
        break;
    }
    case ContentMode::Center:
        target = QRectF(QPointF(0, 0), natural);
        target.moveCenter(bounds.center());
        break;
    }
    p.save();
    if (m_mode == ContentMode::AspectFill || clipsToBounds())
        p.setClipRect(bounds, Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, m_image);
    p.restore();
}

} // namespace ui
