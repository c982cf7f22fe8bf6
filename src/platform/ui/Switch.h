#pragma once

#include "platform/ui/View.h"

namespace ui {

// An on/off switch; a tap toggles it and emits valueChanged.
class Switch : public View {
    Q_OBJECT
public:
    explicit Switch(QWidget *parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on);
    void setOnTintColor(const QColor &color);
    QSize intrinsicContentSize() const override { return QSize(51, 31); }

Q_SIGNALS:
    void valueChanged(bool on);

protected:
    void paintContent(QPainter &painter) override;

private:
    bool m_on = false;
    QColor m_onTint{52, 199, 89};
};

} // namespace ui
