#pragma once

#include "app/shell/BaseViewController.h"
#include "kit/util/LatestLoad.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"
#include "profile/messages/MessageDM.h"

namespace ui {
class TableView;
}

// The signed-in user's system messages, paged; a tap marks a message read and opens it by its
// link type. Reloads its first page each time it comes back into sight.
class MessageListVC : public BaseViewController,
                      public ui::TableViewDataSource,
                      public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit MessageListVC(QObject *parent = nullptr);
    ~MessageListVC() override;

    void createUI() override;
    // true: the first page replaces the rows; false: the next page is appended.
    void loadListData(bool refresh);
    void setLoadMore(bool loadMore);
    void handleLoadCompleted();
    void setListData(const QList<MessageDM> &listData);

    ui::TableView *tableView() const { return m_tableView; }
    const QList<MessageDM> &listData() const { return m_listData; }
    // The index of the last page loaded.
    qint64 pageIndex() const { return m_pageIndex; }

    int numberOfRows(ui::TableView *table, int section) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    void didSelectRow(ui::TableView *table, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void open(const MessageDM &message);
    void endLoadingMore();

    ui::TableView *m_tableView = nullptr;
    QList<MessageDM> m_listData;
    qint64 m_pageIndex = 0;
    // Each refresh starts a new load: answers of earlier ones no longer fit the rows.
    LatestLoad m_load;
};
