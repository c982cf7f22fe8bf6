/*
 * Paints a rounded track with a knob and toggles on a completed left click. A press only arms
 * m_pressed; the release decides, and valueChanged is emitted from there alone, so setOn changes
 * the state silently.
 */
#include "platform/ui/Switch.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {
const QColor kDefaultOnTint(52, 199, 89);
const QColor kOffTrack(233, 233, 234);
constexpr qreal kKnobInset = 2;
} // namespace

Switch::Switch(QWidget *parent)
    : View(parent)
    , m_onTint(kDefaultOnTint) {
    resize(kSize);
}

void Switch::setOn(bool on) {
    m_on = on;
    update();
}

void Switch::setOnTintColor(const QColor &color) {
    // An invalid colour brings back the default tint.
    m_onTint = color.isValid() ? color : kDefaultOnTint;
    update();
}

void Switch::paintContent(QPainter &p) {
    const QRectF track =
        QRectF(QPointF(0, 0), QSizeF(kSize))
            .translated((width() - kSize.width()) / 2.0, (height() - kSize.height()) / 2.0);
    const qreal r = track.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(m_on ? m_onTint : kOffTrack);
    p.drawRoundedRect(track, r, r);
    const qreal d = track.height() - 2 * kKnobInset;
    // The knob keeps the same inset from the right end when on and from the left when off.
    const qreal x = m_on ? track.right() - kKnobInset - d : track.left() + kKnobInset;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + kKnobInset, d, d));
}

void Switch::mousePressEvent(QMouseEvent *event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Switch::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    // The press is used up even when the release is refused, as when it falls outside the view.
    const bool wasPressed = std::exchange(m_pressed, false);
    if (!wasPressed || !isEnabled() || !rect().contains(event->position().toPoint()))
        return;
    // The state changes before the signal, so a slot that calls isOn() reads the new value.
    m_on = !m_on;
    update();
    Q_EMIT valueChanged(m_on);
}

} // namespace ui
