/*
 * Supplies the hotel channel's pages and, from the page class's Qt meta-object, the identifier
 * under which pageAt looks for a reusable one.
 */
#include "channel/HomeHotelController.h"

#include "channel/HomeHotelConController.h"

HomeHotelController::HomeHotelController(QObject *parent)
    : HomeChannelTabsController(parent) {}

QString HomeHotelController::pageIdentifier() const {
    return QString::fromLatin1(HomeHotelConController::staticMetaObject.className());
}

HomeChannelListPage *HomeHotelController::newPage() const {
    return new HomeHotelConController;
}
