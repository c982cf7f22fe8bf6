#pragma once

#include "app/content/InformListDM.h"
#include "app/search/ComSearchDM.h"
#include "app/shell/BaseViewController.h"
#include "kit/net/QZError.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

namespace ui {
class TableView;
}

// One result category of a search: its information items or cards (the first 20), pulled to
// refresh; a tapped row opens the article or the card detail on the search's stack.
class ComSearchListVC : public BaseViewController,
                        public ui::TableViewDataSource,
                        public ui::TableViewDelegate {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    const ComSearchDM &serarchData() const { return m_serarchData; }
    QString keyword() const { return m_keyword; }
    // A page given another category or keyword after it loaded (a reused page) loads again.
    void setSerarchData(const ComSearchDM &data);
    void setKeyword(const QString &keyword);

    const InformListResult &listDM() const { return m_listDM; }
    void setListDM(const InformListResult &listDM);

    ui::TableView *tableView() const { return m_tableView; }

    void loadData(bool) override { loadData(); }
    void loadData();
    void loadCardData();

    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &indexPath) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    void didSelectRow(ui::TableView *table, const ui::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void createUI() override;

private:
    using ListCompletion = std::function<void(const std::optional<QZError> &,
                                              const std::optional<InformListResponse> &)>;
    ListCompletion listCompletion();
    void refresh();
    void handleLoadCompleted();
    void reloadIfShown();

    ui::TableView *m_tableView = nullptr;
    QString m_keyword;
    ComSearchDM m_serarchData;
    InformListResult m_listDM;
};
