#include "home/HomeNavigation.h"

#include "home/HomeLog.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/NavigationController.h"

namespace {

void pushOnto(ui::ViewController *owner, ui::ViewController *screen) {
    if (!screen)
        return;
    ui::NavigationController *navigation = owner ? owner->navigationController() : nullptr;
    if (!navigation) {
        qCWarning(lcHome) << "no navigation controller for" << screen->metaObject()->className();
        screen->deleteLater();
        return;
    }
    navigation->pushViewController(screen, true);
}

} // namespace

void HomeNavigation::pushOnTop(ui::ViewController *screen) {
    pushOnto(ApplicationExtension::topViewController(), screen);
}

void HomeNavigation::pushFromView(const QWidget *view, ui::ViewController *screen) {
    pushOnto(view ? ViewExtension::viewController(view) : nullptr, screen);
}
