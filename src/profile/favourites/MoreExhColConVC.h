#pragma once

#include "profile/favourites/MoreColListPage.h"
#include "profile/favourites/MoreExcColCell.h"

// The favourite exhibitions of one category of slot 4; a row opens the article detail.
class MoreExhColConVC : public MoreColListPage, public MoreExcColCellDelegate {
    Q_OBJECT
public:
    using MoreColListPage::MoreColListPage;

    void deleateCollection() override { reloadAfterRemoval(); }

protected:
    qint64 seatId() const override;
    QString rowIdentifier() const override;
    void registerRow(ui::TableView *table) override;
    double rowHeight() const override;
    void fillRow(ui::TableViewCell *row, const InformListDM &item) override;
};
