/*
 * Supplies the choices that turn the shared category list into the exhibition list: the cell
 * class, the background and the detail screen.
 */
#include "exhibition/ExhRecentController.h"

#include "exhibition/ExhRecDetailsController.h"
#include "exhibition/ExhRecentCell.h"
#include "kit/ui/Theme.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/views/Color.h"

QString ExhRecentController::cellIdentifier() const {
    return QStringLiteral("ExhRecentCell");
}

void ExhRecentController::registerCell(ui::TableView *table) const {
    table->registerClass<ExhRecentCell>(cellIdentifier());
}

QColor ExhRecentController::listColor() const {
    return Theme::paleGrey();
}

// The cast is unchecked; it holds because registerCell ties cellIdentifier to ExhRecentCell, so
// change those together.
void ExhRecentController::fillCell(ui::TableViewCell *cell, const InformListDM &item) const {
    static_cast<ExhRecentCell *>(cell)->setListDM(item);
}

// The screen is created without a parent and gets its item before it is handed over.
ui::ViewController *ExhRecentController::detailFor(const InformListDM &item) const {
    auto *detail = new ExhRecDetailsController;
    detail->setListDM(item);
    return detail;
}
