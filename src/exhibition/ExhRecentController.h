#pragma once

#include "exhibition/ExhCategoryListController.h"

// The page of an exhibition category: its exhibitions as cards with address and dates on grey; a
// row opens the exhibition detail.
class ExhRecentController : public ExhCategoryListController {
    Q_OBJECT
public:
    using ExhCategoryListController::ExhCategoryListController;

    ui::TableView *recentView() const { return tableView(); }

protected:
    QString cellIdentifier() const override;
    void registerCell(ui::TableView *table) const override;
    QColor listColor() const override;
    void fillCell(ui::TableViewCell *cell, const InformListDM &item) const override;
    ui::ViewController *detailFor(const InformListDM &item) const override;
};
