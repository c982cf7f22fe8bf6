/*
 * Treats a missing top screen and one outside a navigation stack alike. After false the screen is
 * already due for deletion, so the caller must drop its pointer; vc must not be null.
 */
#include "home/TopNavigation.h"

#include "home/HomeLog.h"
#include "kit/ui/ApplicationExtension.h"
#include "platform/ui/NavigationController.h"

bool TopNavigation::push(ui::ViewController *vc) {
    ui::ViewController *top = ApplicationExtension::topViewController();
    ui::NavigationController *nav = top ? top->navigationController() : nullptr;
    if (!nav) {
        qCWarning(lcHome) << "no navigation stack to push" << vc->metaObject()->className();
        vc->deleteLater();
        return false;
    }
    nav->pushViewController(vc, true);
    return true;
}
