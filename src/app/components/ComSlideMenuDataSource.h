#pragma once

#include <QStringList>
#include <optional>

namespace ui {
class Button;
class ViewController;
} // namespace ui
class ComSlideMenuView;

// What a ComSlideMenuView shows; every answer is optional. menuTitles answers none when the
// source does not give titles (the view keeps its last list), menuItem and viewControllerAtPage
// nullptr when the source leaves them to the view.
class ComSlideMenuDataSource {
public:
    virtual ~ComSlideMenuDataSource() = default;
    virtual std::optional<QStringList> menuTitles(ComSlideMenuView *) { return std::nullopt; }
    virtual ui::Button *menuItemAtIndex(ComSlideMenuView *, int /*index*/) { return nullptr; }
    virtual ui::ViewController *viewControllerAtPage(ComSlideMenuView *, int /*page*/) {
        return nullptr;
    }
    virtual void viewDidAppear(ComSlideMenuView *, ui::ViewController *, int /*page*/) {}
    virtual void didSelectItemAtIndex(ComSlideMenuView *, int /*index*/) {}
};
