/*
 * Pushes a screen onto the front stack, then checks that it really arrived there.
 */
#include "app/shell/TopScreenPush.h"

#include "kit/ui/ApplicationExtension.h"
#include "platform/ui/screens/NavigationController.h"

bool TopScreenPush::push(ui::ViewController *vc) {
    if (!vc)
        return false;
    ui::ViewController *top = ApplicationExtension::topViewController();
    ui::NavigationController *nav = top ? top->navigationController() : nullptr;
    if (nav)
        nav->pushViewController(vc, true);
    // The stack itself is asked, since a push can be refused; a refused screen is deleted later,
    // so callers must not use it after false.
    if (nav && nav->viewControllers().contains(vc))
        return true;
    vc->deleteLater();
    return false;
}
