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

    // The platform's own colours that more than one of its views uses.
    // Buttons, bar items, index letters and progress.
    static QColor tint() { return QColor(0, 122, 255); }
    // Navigation and tab bars, alert boxes.
    static QColor barGround() { return QColor(248, 248, 248); }
    // The line between a bar and the page.
    static QColor barShadow() { return QColor(0, 0, 0, 77); }
    // The screen under alerts, action sheets and popups.
    static QColor dim() { return QColor(0, 0, 0, 102); }
    // Alert buttons' and fields' borders, a picker's band.
    static QColor separator() { return QColor(0, 0, 0, 40); }
    // A switch's or a progress bar's empty part.
    static QColor track() { return QColor(229, 229, 234); }
    // Row arrows and disabled bar buttons.
    static QColor faintGlyph() { return QColor(199, 199, 204); }
};

} // namespace ui
