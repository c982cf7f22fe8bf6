/*
 * Paints a fill over a full-width track, the fill last so that it lies on top. Progress is held to
 * 0..1 and scales the width: 0.25 on a bar 320 wide fills 80.
 */
#include "kit/web/WebProgressBar.h"

#include <QPainter>

WebProgressBar::WebProgressBar(QWidget *parent)
    : ui::View(parent) {
    setUserInteractionEnabled(false);
}

void WebProgressBar::setProgress(qreal progress) {
    m_progress = qBound<qreal>(0, progress, 1);
    update();
}

void WebProgressBar::setProgressTintColor(const QColor &color) {
    m_tint = color;
    update();
}

void WebProgressBar::setTrackTintColor(const QColor &color) {
    m_track = color;
    update();
}

void WebProgressBar::paintContent(QPainter &painter) {
    const QRectF track(rect());
    painter.fillRect(track, m_track);
    painter.fillRect(QRectF(0, 0, track.width() * m_progress, track.height()), m_tint);
}
