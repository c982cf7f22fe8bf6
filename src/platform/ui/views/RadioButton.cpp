#include "platform/ui/views/RadioButton.h"

namespace ui {
namespace {
QImage scaledIcon(const QImage &icon, qreal size) {
    if (icon.isNull())
        return icon;
    const qreal ratio = qMax<qreal>(1, icon.devicePixelRatio());
    const int px = qMax(1, qRound(size * ratio));
    QImage scaled = icon.scaled(px, px, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}
} // namespace

RadioButton::RadioButton(QWidget *parent)
    : Button(parent) {
    setImagePlacement(ImagePlacement::Left, m_margin);
    connect(this, &Button::clicked, this, [this] { setChecked(true); });
}

void RadioButton::setIcon(const QImage &icon) {
    m_icon = icon;
    applyIcons();
}

void RadioButton::setIconSelected(const QImage &icon) {
    m_iconSelected = icon;
    applyIcons();
}

void RadioButton::setIconSize(qreal size) {
    m_iconSize = size;
    applyIcons();
}

void RadioButton::setMargin(qreal margin) {
    m_margin = margin;
    setImagePlacement(ImagePlacement::Left, margin);
}

void RadioButton::applyIcons() {
    setImage(scaledIcon(m_icon, m_iconSize), Normal);
    setImage(scaledIcon(m_iconSelected, m_iconSize), Selected);
}

void RadioButton::setGroupButtons(const QList<RadioButton *> &buttons) {
    for (const QPointer<RadioButton> &b : std::as_const(m_others)) {
        if (b && b->m_head == this)
            b->m_head = nullptr;
    }
    m_others.clear();
    for (RadioButton *b : buttons) {
        if (!b || b == this)
            continue;
        b->m_head = this;
        m_others.append(b);
    }
}

QList<RadioButton *> RadioButton::groupButtons() const {
    const RadioButton *head = m_head ? m_head.data() : this;
    QList<RadioButton *> result;
    for (const QPointer<RadioButton> &b : head->m_others) {
        if (b)
            result.append(b);
    }
    return result;
}

QList<RadioButton *> RadioButton::group() const {
    RadioButton *head = m_head ? m_head.data() : const_cast<RadioButton *>(this);
    return QList<RadioButton *>{head} + head->groupButtons();
}

void RadioButton::setChecked(bool checked) {
    if (checked) {
        for (RadioButton *b : group()) {
            if (b != this)
                b->setSelected(false);
        }
    }
    setSelected(checked);
}

RadioButton *RadioButton::checkedButton() const {
    for (RadioButton *b : group()) {
        if (b->isChecked())
            return b;
    }
    return nullptr;
}

} // namespace ui
