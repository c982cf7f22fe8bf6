/*
 * Fills in the base list's hooks for venues: ExhListCell rows on white, and a new
 * ExhListDetailsController for a tapped item.
 */
#include "exhibition/ExhListController.h"

#include "exhibition/ExhListCell.h"
#include "exhibition/ExhListDetailsController.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/views/Color.h"

QString ExhListController::cellIdentifier() const {
    return QStringLiteral("ExhListCell");
}

void ExhListController::registerCell(ui::TableView *table) const {
    table->registerClass<ExhListCell>(cellIdentifier());
}

QColor ExhListController::listColor() const {
    return Qt::white;
}

// The cast is unchecked and holds only while registerCell registers ExhListCell under the
// identifier the base class dequeues.
void ExhListController::fillCell(ui::TableViewCell *cell, const InformListDM &item) const {
    static_cast<ExhListCell *>(cell)->setListDM(item);
}

ui::ViewController *ExhListController::detailFor(const InformListDM &item) const {
    auto *detail = new ExhListDetailsController;
    detail->setListDM(item);
    return detail;
}
