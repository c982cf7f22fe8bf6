/*
 * Sets up the list page for ShoppingCell rows 269 high without a refresh header; createUI then
 * requests nothing, so viewDidLoad calls getData after it.
 */
#include "channel/HomeCrazyColController.h"

#include "channel/ShoppingCell.h"
#include "platform/ui/lists/TableView.h"

HomeCrazyColController::HomeCrazyColController(QObject *parent)
    : HomeChannelListPage({QStringLiteral("ShoppingCell"), 269, false}, parent) {}

void HomeCrazyColController::viewDidLoad() {
    HomeChannelListPage::viewDidLoad();
    createUI();
    getData();
}

void HomeCrazyColController::registerCell(ui::TableView *table) {
    table->registerClass<ShoppingCell>(QStringLiteral("ShoppingCell"));
}
