#include "kit/ui/ScreenPop.h"

#include "platform/ui/screens/NavigationController.h"

namespace ScreenPop {

bool isOnTop(const ui::ViewController *screen) {
    if (!screen)
        return false;
    const ui::NavigationController *nav = screen->navigationController();
    return nav && nav->topViewController() == screen;
}

bool popSelf(ui::ViewController *screen, bool animated) {
    if (!isOnTop(screen))
        return false;
    // isOnTop() has already ruled out a null screen and a missing navigation controller, so both
    // can be dereferenced here.
    screen->navigationController()->popViewController(animated);
    return true;
}

bool popToRootFromSelf(ui::ViewController *screen, bool animated) {
    if (!isOnTop(screen))
        return false;
    screen->navigationController()->popToRootViewController(animated);
    return true;
}

} // namespace ScreenPop
