/*
 * Supplies the choices that turn the shared category list into the regulation list: the cell
 * class, a white background and the article detail screen.
 */
#include "exhibition/ExhRegulationController.h"

#include "exhibition/ExhRegDetailsController.h"
#include "exhibition/ExhRegulationCell.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/views/Color.h"

QString ExhRegulationController::cellIdentifier() const {
    return QStringLiteral("ExhRegulationCell");
}

void ExhRegulationController::registerCell(ui::TableView *table) const {
    table->registerClass<ExhRegulationCell>(cellIdentifier());
}

QColor ExhRegulationController::listColor() const {
    return Qt::white;
}

// The unchecked cast relies on registerCell registering ExhRegulationCell under cellIdentifier.
void ExhRegulationController::fillCell(ui::TableViewCell *cell, const InformListDM &item) const {
    static_cast<ExhRegulationCell *>(cell)->setListDM(item);
}

// The new screen has no parent; it receives its item before the caller gets it.
ui::ViewController *ExhRegulationController::detailFor(const InformListDM &item) const {
    auto *detail = new ExhRegDetailsController;
    detail->setListDM(item);
    return detail;
}
