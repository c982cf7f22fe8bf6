/*
 * Pairs a bar item with a fixed space and hands both to one side of a navigation item. The set
 * calls replace what that side holds, the add calls append to it.
 */
#include "kit/ui/NavigationItemMargin.h"

#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationItem.h"

QList<ui::BarButtonItem *> NavigationItemMargin::barButtonItems(ui::BarButtonItem *item,
                                                                double space) {
    // With a null item a set call therefore clears its side, and an add call leaves the side as it
    // was.
    if (!item)
        return {};
    if (space == 0)
        return {item};
    // The space comes first in the list, ahead of the item it belongs to.
    return {ui::BarButtonItem::fixedSpace(space), item};
}

void NavigationItemMargin::setLeftBarButtonItem(ui::NavigationItem *nav, ui::BarButtonItem *item,
                                                double space) {
    nav->setLeftBarButtonItems(barButtonItems(item, space));
}

void NavigationItemMargin::addLeftBarButtonItem(ui::NavigationItem *nav, ui::BarButtonItem *item,
                                                double space) {
    nav->setLeftBarButtonItems(nav->leftBarButtonItems() + barButtonItems(item, space));
}

void NavigationItemMargin::setRightBarButtonItem(ui::NavigationItem *nav, ui::BarButtonItem *item,
                                                 double space) {
    nav->setRightBarButtonItems(barButtonItems(item, -space));
}

void NavigationItemMargin::addRightBarButtonItem(ui::NavigationItem *nav, ui::BarButtonItem *item,
                                                 double space) {
    // Adding B with space 8 after A gives A, a space of -8, B, so earlier items keep their own
    // spaces.
    nav->setRightBarButtonItems(nav->rightBarButtonItems() + barButtonItems(item, -space));
}
