#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"
#include "kit/util/LatestLoad.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

namespace ui {
class TableView;
}

// What the travel and phone-card lists share: one category's items of a content slot, paged
// through a pull-to-refresh header and a load-more footer. A refresh asks for page 0 and replaces
// the rows, a load-more asks for the next page and appends; the footer stays while fewer rows are
// held than the reply's total. Only answers of the latest refresh count, and a load-more waits
// while a refresh is out, since its page would follow rows about to be replaced.
class ChannelPagedListPage : public BaseViewController,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
    Q_OBJECT
public:
    ~ChannelPagedListPage() override;

    // true: page 0, rows replaced; false: the next page, appended.
    void loadListData(bool refresh);
    void setListData(const QList<InformListDM> &listData);
    // true installs a fresh load-more footer, false removes it.
    void setLoadMore(bool loadMore);
    // Ends the header's and the footer's refreshing.
    void handleLoadCompleted();

    ui::TableView *tableView() const { return m_tableView; }
    const QList<InformListDM> &listData() const { return m_listData; }
    // The page the next load-more asks for.
    qint64 nextPage() const { return m_page; }

    int numberOfRows(ui::TableView *, int) override { return int(m_listData.size()); }

protected:
    enum class Reload { WhenRowsChange, WhenLoadCompletes };
    struct Style {
        qint64 seatId = 0; // the content slot listed
        Reload reload = Reload::WhenRowsChange;
    };
    ChannelPagedListPage(Style style, QObject *parent);

    void setListCategory(const InformCategoryDM &category) { m_category = category; }
    const InformCategoryDM &listCategory() const { return m_category; }
    // Takes the page's built table: adds the pull-to-refresh header and begins the first refresh.
    void attachTable(ui::TableView *table);

private:
    Style m_style;
    InformCategoryDM m_category;
    ui::TableView *m_tableView = nullptr;
    QList<InformListDM> m_listData;
    qint64 m_page = 0;
    LatestLoad m_load; // one load per refresh; a load-more continues it
};
