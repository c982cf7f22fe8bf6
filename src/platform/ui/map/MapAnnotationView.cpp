/*
 * Draws a map marker, either the image it was given or a built-in pin, and keeps the widget sized
 * to whichever is in use. Setting an image resizes and repaints; selection just repaints, and
 * changes the look of the pin alone.
 */
#include "platform/ui/map/MapAnnotationView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ui {
namespace {
constexpr int kPinWidth = 24;
constexpr int kPinHeight = 34;
const QColor kPinColor(230, 67, 60);
const QColor kPinSelectedColor(200, 40, 36);
} // namespace

MapAnnotationView::MapAnnotationView(MapAnnotation *annotation, const QString &reuseIdentifier,
                                     QWidget *parent)
    : View(parent)
    , m_annotation(annotation)
    , m_reuseIdentifier(reuseIdentifier) {
    resize(intrinsicContentSize());
}

void MapAnnotationView::setImage(const QImage &image) {
    m_image = image;
    resize(intrinsicContentSize());
    update();
}

QSize MapAnnotationView::intrinsicContentSize() const {
    if (m_image.isNull())
        return QSize(kPinWidth, kPinHeight);
    // Pixels become logical units: a 48 by 68 image with ratio 2 gives a 24 by 34 view.
    return (QSizeF(m_image.size()) / m_image.devicePixelRatio()).toSize();
}

void MapAnnotationView::setSelected(bool selected, bool) {
    m_selected = selected;
    update();
}

void MapAnnotationView::paintContent(QPainter &painter) {
    if (!m_image.isNull()) {
        painter.drawImage(QRectF(rect()), m_image);
        return;
    }
    // The plain pin: a drop with a white centre.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height(), r = w / 2;
    QPainterPath drop;
    // At 24 by 34 the path starts at the tip (12, 34), curves up to (0, 12), goes clockwise over
    // the top to (24, 12) and mirrors back.
    drop.moveTo(r, h);
    drop.cubicTo(r - r * 0.4, h - r * 1.2, 0, r * 1.6, 0, r);
    drop.arcTo(QRectF(0, 0, w, w), 180, -180);
    drop.cubicTo(w, r * 1.6, r + r * 0.4, h - r * 1.2, r, h);
    painter.fillPath(drop, m_selected ? kPinSelectedColor : kPinColor);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(r, r), r * 0.38, r * 0.38);
}

void MapAnnotationView::mousePressEvent(QMouseEvent *event) {
    // An ignored event goes on to the parent widget; press, move and release all do so, so the
    // parent gets the whole gesture.
    event->ignore();
}

void MapAnnotationView::mouseMoveEvent(QMouseEvent *event) {
    event->ignore();
}

void MapAnnotationView::mouseReleaseEvent(QMouseEvent *event) {
    event->ignore();
}

} // namespace ui
