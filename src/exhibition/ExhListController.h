#pragma once

#include "exhibition/ExhCategoryListController.h"

// The page of a venue category: its venues with address and a call button; a row opens the venue
// detail.
class ExhListController : public ExhCategoryListController {
    Q_OBJECT
public:
    using ExhCategoryListController::ExhCategoryListController;

    ui::TableView *listView() const { return tableView(); }

protected:
    QString cellIdentifier() const override;
    void registerCell(ui::TableView *table) const override;
    QColor listColor() const override;
    void fillCell(ui::TableViewCell *cell, const InformListDM &item) const override;
    ui::ViewController *detailFor(const InformListDM &item) const override;
};
