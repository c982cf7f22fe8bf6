#pragma once

#include <QStringList>

namespace ui {

class Button;
class PagedMenuController;
class ViewController;

// The titles and pages of a paged menu. menuItem may style an item of its own (taken from
// PagedMenuBar::dequeueReusableItem); nullptr lets the bar make a title button. pageAt normally
// takes a page of its class from dequeueReusablePage before making a new one.
class PagedMenuDataSource {
public:
    virtual ~PagedMenuDataSource() = default;
    virtual QStringList menuTitles(PagedMenuController *menu) = 0;
    virtual Button *menuItem(PagedMenuController *, int /*index*/) { return nullptr; }
    virtual ViewController *pageAt(PagedMenuController *menu, int index) = 0;
};

// What a paged menu reports; all optional.
class PagedMenuDelegate {
public:
    virtual ~PagedMenuDelegate() = default;
    // The user picked a title in the bar.
    virtual void didSelectItem(PagedMenuController *, int /*index*/) {}
    // The page at the index became the current one (by a tap, a swipe or in code).
    virtual void pageDidAppear(PagedMenuController *, ViewController *, int /*index*/) {}
    virtual void pageDidDisappear(PagedMenuController *, ViewController *, int /*index*/) {}
};

} // namespace ui
