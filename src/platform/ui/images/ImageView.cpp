#include "platform/ui/images/ImageView.h"

#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageLoader.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace ui {
namespace {

const QString kPlaceholder = QStringLiteral("占位");

// Views showing the same image at the same size (rows scrolled back into view, repeated
// pictures) share one scaled picture.
struct ShownKey {
    qint64 image;
    QSize pixels;
    QRectF source;
    QRectF corners; // the rounded rectangle cut out, in the picture's points; empty: none
    qreal radius;
    bool operator==(const ShownKey &other) const {
        return image == other.image && pixels == other.pixels && source == other.source &&
               corners == other.corners && radius == other.radius;
    }
};

size_t qHash(const ShownKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.image, key.pixels.width(), key.pixels.height(), key.source.x(),
                      key.source.y(), key.source.width(), key.source.height(), key.corners.x(),
                      key.corners.y(), key.corners.width(), key.corners.height(), key.radius);
}

constexpr int kShownCacheKb = 16 * 1024;

QCache<ShownKey, QImage> &shownCache() {
    static QCache<ShownKey, QImage> cache(kShownCacheKb);
    return cache;
}

} // namespace

ImageView::ImageView(QWidget *parent)
    : View(parent) {}

void ImageView::setImage(const QImage &image) {
    m_image = image;
    reshape();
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
    reshape();
    update();
}

QSize ImageView::intrinsicContentSize() const {
    return Image::pointSize(m_image).toSize();
}

void ImageView::resizeEvent(QResizeEvent *event) {
    View::resizeEvent(event);
    if (m_shownFor != size())
        reshape();
}

// A shown view makes its picture at once; a hidden one (being built, not yet placed) when it
// is first painted, so a view set up in several steps makes it once.
void ImageView::reshape() {
    m_shownFor = QSize();
    m_shown = QImage();
    if (isVisible())
        prepare();
}

QRectF ImageView::targetRect() const {
    const QRectF bounds(rect());
    const QSizeF natural = Image::pointSize(m_image);
    switch (m_mode) {
    case ContentMode::ScaleToFill:
        return bounds;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
        QSizeF s = natural;
        s.scale(bounds.size(), m_mode == ContentMode::ScaleAspectFit
                                   ? Qt::KeepAspectRatio
                                   : Qt::KeepAspectRatioByExpanding);
        return QRectF(bounds.center() - QPointF(s.width() / 2, s.height() / 2), s);
    }
    case ContentMode::Center:
        break;
    }
    return QRectF(bounds.center() - QPointF(natural.width() / 2, natural.height() / 2), natural);
}

void ImageView::prepare() {
    m_shownFor = size();
    m_shownRatio = devicePixelRatioF();
    m_shown = QImage();
    if (m_image.isNull() || size().isEmpty())
        return;
    const QRectF bounds(rect());
    const QRectF target = targetRect();
    // Nothing outside the bounds is ever seen: a view paints only inside itself.
    const QRectF visible = target & bounds;
    if (visible.isEmpty() || target.isEmpty())
        return;
    const qreal ratio = m_shownRatio;
    const qreal sx = m_image.width() / target.width();
    const qreal sy = m_image.height() / target.height();
    const QRectF source((visible.x() - target.x()) * sx, (visible.y() - target.y()) * sy,
                        visible.width() * sx, visible.height() * sy);
    const QSize pixels(qMax(1, qRound(visible.width() * ratio)),
                       qMax(1, qRound(visible.height() * ratio)));
    m_shownAt = QPointF(qRound(visible.x() * ratio) / ratio, qRound(visible.y() * ratio) / ratio);

    const bool rounded = clipsToBounds() && cornerRadius() > 0;
    const QRectF corners = rounded ? bounds.translated(-m_shownAt) : QRectF();
    const ShownKey key{m_image.cacheKey(), pixels, source, corners, rounded ? cornerRadius() : 0};
    if (const QImage *cached = shownCache().object(key)) {
        m_shown = *cached;
        return;
    }
    if (!rounded && source == QRectF(m_image.rect()) && pixels == m_image.size()) {
        // Drawn as it is: nothing made, so nothing for the cache to keep.
        m_shown = m_image;
        if (m_shown.devicePixelRatio() != ratio)
            m_shown.setDevicePixelRatio(ratio);
        return;
    }
    { // the painter ends before the picture is kept
        const bool opaque = !m_image.hasAlphaChannel() && !rounded;
        m_shown =
            QImage(pixels, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        m_shown.setDevicePixelRatio(ratio);
        m_shown.fill(Qt::transparent);
        QPainter painter(&m_shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels) / ratio), m_image, source);
        if (rounded) {
            // The corners the view's shape leaves out are cut here, once.
            QPainterPath shape;
            shape.addRoundedRect(corners, cornerRadius(), cornerRadius());
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillPath(shape, Qt::black);
        }
    }
    shownCache().insert(key, new QImage(m_shown), qMax<qsizetype>(1, m_shown.sizeInBytes() / 1024));
}

void ImageView::paintContent(QPainter &p) {
    if (m_image.isNull())
        return;
    if (m_shownFor == size() && qFuzzyCompare(m_shownRatio, devicePixelRatioF())) {
        if (!m_shown.isNull())
            p.drawImage(m_shownAt, m_shown);
        return;
    }
    // Not made yet (the view was set up hidden, or the pixel ratio changed): this frame scales
    // as it draws, as the first frame must not wait, and the picture is made right after it.
    p.save();
    if (clipsToBounds() && cornerRadius() > 0) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), cornerRadius(), cornerRadius());
        p.setClipPath(shape, Qt::IntersectClip);
    } else {
        p.setClipRect(rect(), Qt::IntersectClip);
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(targetRect(), m_image);
    p.restore();
    if (!m_preparePending) {
        m_preparePending = true;
        QTimer::singleShot(0, this, [this] {
            m_preparePending = false;
            if (m_shownFor != size() || !qFuzzyCompare(m_shownRatio, devicePixelRatioF()))
                prepare();
        });
    }
}

} // namespace ui
