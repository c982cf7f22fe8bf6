#pragma once

#include "home/HomeSectionCell.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

namespace ui {
class TableView;
}

// The guess-you-like section: an inner table that shows every item at once (125 points a
// row, never scrolled); a tapped item opens its article ("1") or exhibition detail.
class HomeLikeCell : public HomeSectionCell,
                     private ui::TableViewDataSource,
                     private ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 125;

    explicit HomeLikeCell(QWidget *parent = nullptr);

    void setHomeLikeDM(const HomelikeResult &dm) override;
    const HomelikeResult &homeLikeDM() const { return m_homeLikeDM; }
    const HomeLikeDM &listDM() const { return m_listDM; }
    ui::TableView *tableView() const { return m_tableView; }

private:
    void createUI();
    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &indexPath) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override { return kRowHeight; }
    void didSelectRow(ui::TableView *, const ui::IndexPath &indexPath) override;

    ui::TableView *m_tableView = nullptr;
    HomelikeResult m_homeLikeDM;
    HomeLikeDM m_listDM;
};
