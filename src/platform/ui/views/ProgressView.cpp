#include "platform/ui/views/ProgressView.h"

#include <QPainter>

namespace ui {

ProgressView::ProgressView(QWidget *parent)
    : View(parent) {}

void ProgressView::setProgress(qreal progress) {
    m_progress = qBound<qreal>(0, progress, 1);
    update();
}

void ProgressView::setProgressTintColor(const QColor &color) {
    m_tint = color;
    update();
}

void ProgressView::setTrackTintColor(const QColor &color) {
    m_track = color;
    update();
}

void ProgressView::paintContent(QPainter &p) {
    p.fillRect(rect(), m_track);
    p.fillRect(QRectF(0, 0, width() * m_progress, height()), m_tint);
}

} // namespace ui
