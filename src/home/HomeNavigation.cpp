/*
 * Reaches the navigation controller through the screen that owns the view; a null screen is
 * ignored, and a null view counts as having no controller.
 */
#include "home/HomeNavigation.h"

#include "home/HomeLog.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/screens/NavigationController.h"

void HomeNavigation::pushFromView(const QWidget *view, ui::ViewController *screen) {
    if (!screen)
        return;
    ui::ViewController *owner = view ? ViewExtension::viewController(view) : nullptr;
    ui::NavigationController *navigation = owner ? owner->navigationController() : nullptr;
    if (!navigation) {
        qCWarning(lcHome) << "no navigation controller for" << screen->metaObject()->className();
        // Nothing has taken the screen over on this path, so it is deleted once control returns to
        // the event loop. The caller must not use it after the call.
        screen->deleteLater();
        return;
    }
    navigation->pushViewController(screen, true);
}
