#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

namespace ui {
class TableView;
}

// One category page of the phone-card channel: the category's items (slot 7) in information
// rows, paged, with pull-to-refresh; a tapped row opens the article detail. A new category
// refreshes the page; only the answers for the category it holds now are shown.
class HomePhoneCardController : public BaseViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit HomePhoneCardController(QObject *parent = nullptr);
    ~HomePhoneCardController() override;

    void setDmCategory(const InformCategoryDM &dmCategory);
    const InformCategoryDM &dmCategory() const { return m_dmCategory; }
    void setupView();
    void loadListData(bool refresh);
    void setLoadMore(bool loadMore);
    void handleLoadCompleted();

    ui::TableView *tableView() const { return m_tableView; }
    const QList<InformListDM> &listData() const { return m_listData; }
    qint64 nextPage() const { return m_page; }

    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;

private:
    InformCategoryDM m_dmCategory;
    ui::TableView *m_tableView = nullptr;
    QList<InformListDM> m_listData;
    qint64 m_page = 0;
    quint64 m_generation = 0; // raised by every refresh: pages of an older list are dropped
    bool m_refreshPending = false;
};
