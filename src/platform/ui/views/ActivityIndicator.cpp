/*
 * Draws a ring of twelve fading spokes and turns it with a timer. Each tick moves m_step on by one
 * and asks for a repaint, and paintContent() derives the opacity of the spokes from m_step, so a
 * full turn takes 12 steps of 80 ms, or 960 ms. The timer doubles as the running state:
 * isAnimating() reads it, and stopping it also hides the view if m_hidesWhenStopped is set.
 */
#include "platform/ui/views/ActivityIndicator.h"

#include <QPainter>

namespace ui {
namespace {
constexpr int kSpokes = 12;
constexpr int kStepMs = 80;
constexpr int kSmall = 20;
constexpr int kLarge = 37;
} // namespace

ActivityIndicator::ActivityIndicator(QWidget *parent)
    : View(parent) {
    m_timer.setInterval(kStepMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kSpokes;
        update();
    });
    setUserInteractionEnabled(false);
    hide();
}

void ActivityIndicator::setStyle(Style style) {
    m_style = style;
    m_color = style == Style::Gray ? QColor(128, 128, 128) : QColor(Qt::white);
    invalidateIntrinsicSize();
    update();
}

void ActivityIndicator::setColor(const QColor &color) {
    m_color = color;
    update();
}

void ActivityIndicator::startAnimating() {
    m_timer.start();
    show();
}

void ActivityIndicator::stopAnimating() {
    m_timer.stop();
    if (m_hidesWhenStopped)
        hide();
}

void ActivityIndicator::setHidesWhenStopped(bool hides) {
    m_hidesWhenStopped = hides;
    if (!isAnimating())
        setVisible(!hides);
}

QSize ActivityIndicator::intrinsicContentSize() const {
    const int s = m_style == Style::WhiteLarge ? kLarge : kSmall;
    return QSize(s, s);
}

void ActivityIndicator::paintContent(QPainter &p) {
    const qreal side = qMin(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < kSpokes; ++i) {
        QColor c = m_color;
        // Opacity climbs from 0.25 at spoke m_step to 1 at the spoke before it: at step 3, spoke 3
        // gives 0 / 11 and spoke 2 gives 11 / 11. Adding kSpokes keeps the remainder from going
        // negative.
        c.setAlphaF(float(0.25 + 0.75 * ((i + kSpokes - m_step) % kSpokes) / (kSpokes - 1.0)));
        p.setPen(QPen(c, side / 10, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, side * 0.22), QPointF(0, side * 0.45));
        p.rotate(360.0 / kSpokes);
    }
}

} // namespace ui
