/*
 * Supplies the shopping channel's pages, the reuse identifier read from the page class's Qt
 * meta-object, so that it follows a renaming of the class, and the OnSettle switch style.
 */
#include "channel/HomeCrazyShoppingController.h"

#include "channel/HomeCrazyColController.h"

HomeCrazyShoppingController::HomeCrazyShoppingController(QObject *parent)
    : HomeChannelTabsController(parent) {}

QString HomeCrazyShoppingController::pageIdentifier() const {
    return QString::fromLatin1(HomeCrazyColController::staticMetaObject.className());
}

HomeChannelListPage *HomeCrazyShoppingController::newPage() const {
    return new HomeCrazyColController;
}

ui::PagedMenuController::SwitchStyle HomeCrazyShoppingController::menuSwitchStyle() const {
    return ui::PagedMenuController::SwitchStyle::OnSettle;
}
