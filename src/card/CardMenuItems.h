#pragma once

#include <QColor>
#include <QStringList>

namespace ui {
class Button;
class PagedMenuBar;
} // namespace ui

// The title items of the card screens' paged menus: a reusable item per index, with a title in
// "PingFangSC-Regular" 16 that turns "PingFangSC-Medium" 16 while selected.
class CardMenuItems {
public:
    struct Style {
        QColor itemColor;         // a new item's title colour
        QColor itemSelectedColor; // and when selected
        QColor normalColor;       // a titled item's title colour
        QColor selectedColor;     // and when selected
        qreal titleLift = 0;      // the title's top inset: a negative one moves it up by half
    };

    // The item of `index`; an index outside `titles` is logged and leaves the item untitled,
    // and an empty title changes nothing on it.
    static ui::Button *item(ui::PagedMenuBar *bar, const QStringList &titles, int index,
                            const Style &style);
    // Gives the selected titled item the selected font and every other one the normal font.
    static void applyFonts(ui::PagedMenuBar *bar);
};
