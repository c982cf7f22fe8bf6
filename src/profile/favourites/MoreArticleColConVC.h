#pragma once

#include "profile/favourites/MoreArticelColCell.h"
#include "profile/favourites/MoreColListPage.h"

// The favourite articles of one category of slot 1; a row opens the article detail.
class MoreArticleColConVC : public MoreColListPage, public MoreArticelColCellDelegate {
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
