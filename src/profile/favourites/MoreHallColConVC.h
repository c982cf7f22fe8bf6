#pragma once

#include "profile/favourites/MoreColListPage.h"
#include "profile/favourites/MoreHailColCell.h"

// The favourite venues (the second category of slot 4); a row opens the venue detail.
class MoreHallColConVC : public MoreColListPage, public MoreHailColCellDelegate {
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
    ui::ViewController *detailFor(const InformListDM &item) override;
};
