#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"
#include "kit/util/LatestLoad.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

#include <optional>

namespace ui {
class TableView;
}

// What the favourite list pages share: a table of the first page of the user's favourites of
// one slot (and category), loaded through its pull-to-refresh header and reloaded when a row
// reports a removal.
class MoreColListPage : public BaseViewController,
                        public ui::TableViewDataSource,
                        public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit MoreColListPage(QObject *parent = nullptr);
    ~MoreColListPage() override;

    // The category whose favourites are listed; another one reloads a built page.
    void setCategoryDM(const InformCategoryDM &categoryDM);
    const InformCategoryDM &categoryDM() const { return m_categoryDM; }

    void createUI() override;
    void loadData();
    void setListDM(const InformListResult &listDM);
    const std::optional<InformListResult> &listDM() const { return m_listDM; }
    void handleLoadCompleted();
    // A row removed its item: reload from the first page.
    void reloadAfterRemoval();

    ui::TableView *recentView() const { return m_recentView; }

    int numberOfRows(ui::TableView *table, int section) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    void didSelectRow(ui::TableView *table, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;

    virtual qint64 seatId() const = 0;
    virtual bool listsByCategory() const { return true; }
    virtual QString rowIdentifier() const = 0;
    virtual void registerRow(ui::TableView *table) = 0;
    virtual double rowHeight() const = 0;
    virtual QColor rowBackground() const;
    // Makes the page the row's delegate and hands it the item.
    virtual void fillRow(ui::TableViewCell *row, const InformListDM &item) = 0;
    // The detail screen a tapped item opens, or none.
    virtual ui::ViewController *detailFor(const InformListDM &item);

private:
    InformCategoryDM m_categoryDM;
    std::optional<InformListResult> m_listDM;
    ui::TableView *m_recentView = nullptr;
    LatestLoad m_load;
};
