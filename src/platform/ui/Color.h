#pragma once

#include <QColor>

namespace ui {

// Colours as the phone gives them: channels over 255, alpha 0..1.
class Color {
public:
    static QColor rgb(int r, int g, int b, qreal alpha = 1.0) {
        return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), float(alpha));
    }
    static QColor white(qreal white, qreal alpha) {
        return QColor::fromRgbF(float(white), float(white), float(white), float(alpha));
    }
};

} // namespace ui
