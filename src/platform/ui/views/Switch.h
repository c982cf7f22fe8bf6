#pragma once

#include "platform/ui/views/View.h"

namespace ui {

// An on/off switch; a tap toggles it and emits valueChanged.
class Switch : public View {
    Q_OBJECT
public:
    static constexpr QSize kSize{51, 31};

    explicit Switch(QWidget *parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on);
    QColor onTintColor() const { return m_onTint; }
    // An invalid colour restores the default green.
    void setOnTintColor(const QColor &color);
    QSize intrinsicContentSize() const override { return kSize; }

Q_SIGNALS:
    void valueChanged(bool on);

protected:
    void paintContent(QPainter &painter) override;

private:
    bool m_on = false;
    static constexpr QColor kDefaultOnTint{QColor::Rgb, 0xffff, 52 * 257, 199 * 257, 89 * 257};
    QColor m_onTint = kDefaultOnTint;
};

} // namespace ui
