#pragma once

namespace ui {

class NavigationController;
class ViewController;

// Told around every push, pop or root display of a navigation controller that is on screen.
class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void willShowViewController(NavigationController *, ViewController *, bool) {}
    virtual void didShowViewController(NavigationController *, ViewController *, bool) {}
};

} // namespace ui
