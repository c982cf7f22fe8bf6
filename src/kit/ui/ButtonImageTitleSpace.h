#pragma once

namespace ui {
class Button;
}

// Places a button's image beside, above or below its title through its edge insets.
class ButtonImageTitleSpace {
public:
    enum Style { ImageTop = 0, ImageLeft = 1, ImageBottom = 2, ImageRight = 3 };

    // Run after the image and title are set; a style outside 0..3 resets both insets.
    static void layoutButtonWithStyle(ui::Button *button, int style, double space);
};
