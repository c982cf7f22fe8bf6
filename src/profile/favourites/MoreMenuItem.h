#pragma once

#include <QColor>
#include <QStringList>

namespace ui {
class Button;
class PagedMenuController;
} // namespace ui

// The menu item and the bar settings that the favourites containers share.
class MoreMenuItem {
public:
    static const QString kIdentifier; // "itemIdentifier"

    // A reusable item of the menu's bar with the title at `index`; an index outside `titles`
    // is logged and leaves the item without a title.
    static ui::Button *item(ui::PagedMenuController *menu, const QStringList &titles, int index);
    // Bar colour and height, slider, spacing and preloading; the caller sets the layout style.
    static void configure(ui::PagedMenuController *menu, const QColor &barColor, qreal barHeight);
};
