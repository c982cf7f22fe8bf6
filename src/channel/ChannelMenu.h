#pragma once

#include <QStringList>

namespace ui {
class Button;
class PagedMenuController;
} // namespace ui

// The look shared by the channels' paged menus: the slider and the title items.
class ChannelMenu {
public:
    // White bar without a separator, a 22 x 4 slider in (255, 192, 66) 10 points above the
    // bar's bottom edge, items 30 apart.
    static void styleBar(ui::PagedMenuController *menu, qreal barHeight);
    // The item of `index`, reused under "itemIdentifier"; an index outside `titles` is logged
    // and gives an item without a title.
    static ui::Button *menuItem(ui::PagedMenuController *menu, const QStringList &titles,
                                int index);
    // Gives the selected item the medium font and the others the regular one (the bar leaves
    // the fonts of the items handed to it alone).
    static void markSelected(ui::PagedMenuController *menu, int index);
};
