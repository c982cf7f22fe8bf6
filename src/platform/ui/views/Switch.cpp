#include "platform/ui/views/Switch.h"

#include "platform/ui/views/Color.h"
#include <QPainter>

namespace ui {

Switch::Switch(QWidget *parent)
    : View(parent) {
    resize(intrinsicContentSize());
    setTapHandler([this] {
        if (!isEnabled())
            return;
        setOn(!m_on);
        Q_EMIT valueChanged(m_on);
    });
}

void Switch::setOn(bool on) {
    m_on = on;
    update();
}

void Switch::setOnTintColor(const QColor &color) {
    m_onTint = color.isValid() ? color : kDefaultOnTint;
    update();
}

void Switch::paintContent(QPainter &p) {
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = r.height() / 2;
    p.setPen(m_on ? Qt::NoPen : QPen(Color::track(), 1.5));
    p.setBrush(m_on ? m_onTint : QColor(Qt::white));
    p.drawRoundedRect(r, radius, radius);
    const qreal knob = r.height() - 4;
    const qreal x = m_on ? r.right() - knob - 2 : r.left() + 2;
    p.setPen(QPen(QColor(0, 0, 0, 30), 0.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, r.top() + 2, knob, knob));
}

} // namespace ui
