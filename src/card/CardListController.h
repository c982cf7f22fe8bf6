#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformExpendDM.h"
#include "app/shell/BaseViewController.h"
#include "kit/util/LatestLoad.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

namespace ui {
class TableView;
} // namespace ui

// A page of the card tab: the first 20 cards of one category in a pull-to-refresh table. The
// first refresh starts when the page is built; after that only a pull reloads it.
class CardListController : public BaseViewController,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate {
    Q_OBJECT
public:
    static inline const QString kCellIdentifier = QStringLiteral("CardListMainCell");
    static constexpr qreal kRowHeight = 150;

    using BaseViewController::BaseViewController;

    // Stores the category. A built page handed another category drops the rows of the earlier
    // one and refreshes; a page not built yet loads when it is built.
    void setDmCategory(const InformCategoryDM &dmCategory);
    const InformCategoryDM &dmCategory() const { return m_dmCategory; }
    void setListData(const QList<InformExpendDM> &listData);
    const QList<InformExpendDM> &listData() const { return m_listData; }
    ui::TableView *tableView() const { return m_tableView; }

    void loadData(bool = false) override;
    void handleLoadCompleted();

    int numberOfRows(ui::TableView *, int) override { return int(m_listData.size()); }
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override { return kRowHeight; }
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

    // The coupon picture of row (or card) r: red, yellow, green, again red...
    static QString couponImageName(int row);

protected:
    void viewDidLoad() override;
    void createUI() override;

private:
    InformCategoryDM m_dmCategory;
    QList<InformExpendDM> m_listData;
    ui::TableView *m_tableView = nullptr;
    LatestLoad m_load;
};
