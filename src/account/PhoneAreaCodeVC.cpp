/*
 * Hands the tapped country to the registration screens on the stack, then pops back to the topmost
 * of them.
 */
#include "account/PhoneAreaCodeVC.h"

#include "account/RegisterViewController.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationController.h"

void PhoneAreaCodeVC::didSelectRow(ui::TableView *table, const ui::IndexPath &indexPath) {
    table->deselectRow(indexPath, true);
    ui::NavigationController *nav = navigationController();
    if (!nav)
        return;
    const std::optional<PhoneAreaDM> area = areaAt(indexPath);
    RegisterViewController *target = nullptr;
    for (ui::ViewController *vc : nav->viewControllers()) {
        if (auto *form = qobject_cast<RegisterViewController *>(vc)) {
            if (area)
                form->setAreaModel(*area);
            // The stack is walked from the bottom, so the last match, the topmost form, wins.
            target = form;
        }
    }
    if (!target)
        return;
    // Pops everything above the registration screen.
    while (nav->topViewController() && nav->topViewController() != target &&
           nav->viewControllers().size() > 1) {
        // Only the last pop is animated. With root, form, page and list, the first pop finds the
        // page below the top and is silent; the second finds the form and animates.
        nav->popViewController(nav->viewControllers().size() == 2 ||
                               nav->viewControllers().at(nav->viewControllers().size() - 2) ==
                                   target);
    }
}

void PhoneAreaCodeVC::actionCancel() {
    dismissViewController(true);
}
