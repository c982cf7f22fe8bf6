#include "platform/ui/images/ImageView.h"

#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageLoader.h"

#include <QPainter>

namespace ui {
namespace {

const QString kPlaceholder = QStringLiteral("占位");

} // namespace

ImageView::ImageView(QWidget *parent)
    : View(parent) {}

void ImageView::setImage(const QImage &image) {
    m_image = image;
    invalidateIntrinsicSize();
    update();
}

void ImageView::setImageNamed(const QString &name) {
    m_url.clear();
    setImage(Image::named(name));
}

void ImageView::setImageUrl(const QUrl &url, const QImage &placeholder) {
    m_url = url;
    setImage(placeholder);
    ImageLoader::shared().load(url, this, [this, url](const QImage &image, const QString &error) {
        if (url != m_url)
            return;
        if (image.isNull()) {
            // Bytes that are no picture: the placeholder rather than the bare view.
            if (m_image.isNull() && error == ImageLoader::kNotAnImage)
                setImage(Image::named(kPlaceholder));
            return;
        }
        setImage(image);
        Q_EMIT imageLoaded();
    });
}

void ImageView::setContentMode(ContentMode mode) {
    m_mode = mode;
    update();
}

QSize ImageView::intrinsicContentSize() const {
    return Image::pointSize(m_image).toSize();
}

void ImageView::paintContent(QPainter &p) {
    if (m_image.isNull())
        return;
    const QRectF bounds(rect());
    const QSizeF natural = Image::pointSize(m_image);
    QRectF target = bounds;
    switch (m_mode) {
    case ContentMode::ScaleToFill:
        break;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
        QSizeF s = natural;
        s.scale(bounds.size(), m_mode == ContentMode::ScaleAspectFit
                                   ? Qt::KeepAspectRatio
                                   : Qt::KeepAspectRatioByExpanding);
        target = QRectF(bounds.center() - QPointF(s.width() / 2, s.height() / 2), s);
        break;
    }
    case ContentMode::Center:
        target =
            QRectF(bounds.center() - QPointF(natural.width() / 2, natural.height() / 2), natural);
        break;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.save();
    if (m_mode == ContentMode::ScaleAspectFill || clipsToBounds())
        p.setClipRect(bounds, Qt::IntersectClip);
    p.drawImage(target, m_image);
    p.restore();
}

} // namespace ui
