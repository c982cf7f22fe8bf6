#pragma once

#include "exhibition/ExhCategoryListController.h"

// The page of a regulation category: its items as cards with summary and date; a row opens the
// article detail.
class ExhRegulationController : public ExhCategoryListController {
    Q_OBJECT
public:
    using ExhCategoryListController::ExhCategoryListController;

    ui::TableView *regulationView() const { return tableView(); }

protected:
    QString cellIdentifier() const override;
    void registerCell(ui::TableView *table) const override;
    QColor listColor() const override;
    void fillCell(ui::TableViewCell *cell, const InformListDM &item) const override;
    ui::ViewController *detailFor(const InformListDM &item) const override;
};
