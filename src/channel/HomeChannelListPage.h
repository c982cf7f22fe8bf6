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

// A page of the hotel or shopping channel: the first 20 items of one sub-category in a table; a
// tapped row opens the article detail on the channel's stack. A page handed another category
// (when the paged menu reuses it) asks for that one's items; only the answer for the category it
// holds now is shown.
class HomeChannelListPage : public BaseViewController,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate {
    Q_OBJECT
public:
    ~HomeChannelListPage() override;

    void setCategoryDM(const InformCategoryDM &categoryDM);
    const InformCategoryDM &categoryDM() const { return m_categoryDM; }
    void createUI() override;
    void setListDM(const InformListResult &listDM);
    const std::optional<InformListResult> &listDM() const { return m_listDM; }
    ui::TableView *tableView() const { return m_tableView; }

    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

protected:
    struct Style {
        QString cellIdentifier;
        qreal rowHeight = 0;
        bool refreshes = false; // a pull-to-refresh header runs the loads
    };
    HomeChannelListPage(Style style, QObject *parent);

    // The list request; with `refreshing` the header's refreshing ends when it completes.
    void requestList(bool refreshing);
    // Starts a load the way this page loads: the header's refresh, or the request itself.
    void beginLoad();
    virtual void registerCell(ui::TableView *table) = 0;

private:
    Style m_style;
    InformCategoryDM m_categoryDM;
    std::optional<InformListResult> m_listDM;
    ui::TableView *m_tableView = nullptr;
    LatestLoad m_load; // a new category, or a new request, leaves earlier answers stale
};
