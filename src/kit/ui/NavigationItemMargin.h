#pragma once

#include <QList>

namespace ui {
class BarButtonItem;
class NavigationItem;
} // namespace ui

// Bar items with a fixed space beside them (a negative space moves the item towards the edge).
class NavigationItemMargin {
public:
    static QList<ui::BarButtonItem *> barButtonItems(ui::BarButtonItem *item, double space);
    static void setLeftBarButtonItem(ui::NavigationItem *nav, ui::BarButtonItem *item,
                                     double space);
    static void addLeftBarButtonItem(ui::NavigationItem *nav, ui::BarButtonItem *item,
                                     double space);
    // The space is negated on the right.
    static void setRightBarButtonItem(ui::NavigationItem *nav, ui::BarButtonItem *item,
                                      double space);
    static void addRightBarButtonItem(ui::NavigationItem *nav, ui::BarButtonItem *item,
                                      double space);
};
