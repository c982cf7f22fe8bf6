/*
 * Sets up the list page for HotelCell rows 120 high with a refresh header; createUI begins the
 * first refresh, so viewDidLoad makes no request itself.
 */
#include "channel/HomeHotelConController.h"

#include "channel/HotelCell.h"
#include "platform/ui/lists/TableView.h"

HomeHotelConController::HomeHotelConController(QObject *parent)
    : HomeChannelListPage({QStringLiteral("HotelCell"), 120, true}, parent) {}

void HomeHotelConController::viewDidLoad() {
    HomeChannelListPage::viewDidLoad();
    createUI();
}

void HomeHotelConController::registerCell(ui::TableView *table) {
    table->registerClass<HotelCell>(QStringLiteral("HotelCell"));
}
