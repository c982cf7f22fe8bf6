#pragma once

namespace ui {

class TabBarController;
class ViewController;

// Asked before a tap on the tab bar selects a tab; told after.
class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    virtual bool shouldSelectViewController(TabBarController *, ViewController *) { return true; }
    virtual void didSelectViewController(TabBarController *, ViewController *) {}
};

} // namespace ui
