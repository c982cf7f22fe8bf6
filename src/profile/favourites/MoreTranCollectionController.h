/*
 * Joins the shared favourites list with the delegate of its own cells, so that a row can tell the
 * page showing it about a removal.
 */
#pragma once

#include "profile/favourites/MoreColListPage.h"
#include "profile/favourites/MoreTranColCell.h"

// The favourite translation hires (slot 6), without categories; a row opens nothing.
class MoreTranCollectionController : public MoreColListPage, public MoreTranColCellDelegate {
    Q_OBJECT
public:
    using MoreColListPage::MoreColListPage;

    void deleateCollection() override { reloadAfterRemoval(); }

protected:
    void viewDidLoad() override;
    qint64 seatId() const override;
    QString rowIdentifier() const override;
    void registerRow(ui::TableView *table) override;
    double rowHeight() const override;
    void fillRow(ui::TableViewCell *row, const InformListDM &item) override;
    // MoreMiddleView pushes this page directly, with no category container around it that could
    // hand it a category.
    bool listsByCategory() const override { return false; }
    QColor rowBackground() const override;
    ui::ViewController *detailFor(const InformListDM &item) override;
};
