#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

#include <QPointer>
#include <optional>

namespace ui {
class Button;
class TableView;
} // namespace ui
class HomeServeTypeView;

// The special zone: the items of slot 3 one category at a time, paged, with a category overlay
// and a button that opens the fair's official app. Made with the plain initialiser and pushed
// with nothing set; it loads its categories and rows itself.
class HomeSpecialController : public BaseViewController,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit HomeSpecialController(QObject *parent = nullptr);
    ~HomeSpecialController() override;

    void createUI() override;
    void loadCategoryData();
    void setListCategory(const QList<InformCategoryDM> &listCategory);
    void actionService();
    // true: a refresh (page 0, rows replaced); false: the next page, appended.
    void loadListData(bool refresh);
    void setLoadMore(bool loadMore);
    void handleLoadCompleted();
    void actionSpecial();

    ui::Button *specialBtn();
    ui::TableView *tableView() const { return m_tableView; }
    HomeServeTypeView *vServeType();
    bool hasServeTypeView() const { return !m_vServeType.isNull(); }
    const QList<InformCategoryDM> &listCategory() const { return m_listCategory; }
    const QList<InformListDM> &listData() const { return m_listData; }
    const std::optional<InformCategoryDM> &selCategory() const { return m_selCategory; }
    // The start_page a load-more asks for: the page after the last one received.
    qint64 nextPage() const { return m_nextPage; }
    // A refresh (a pull or a pick) is under way; a load-more waits for its rows.
    bool isRefreshPending() const { return m_refreshPending; }

    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;

private:
    QString currentCategoryId() const;
    void applyList(bool refresh, qint64 startPage, const InformListResult &result);

    QPointer<ui::Button> m_specialBtn;
    ui::TableView *m_tableView = nullptr;
    QPointer<HomeServeTypeView> m_vServeType;
    QList<InformCategoryDM> m_listCategory;
    QList<InformListDM> m_listData;
    std::optional<InformCategoryDM> m_selCategory;
    qint64 m_nextPage = 0;
    // Raised by every refresh (a pull or a pick): answers of an older one are dropped.
    quint64 m_generation = 0;
    bool m_refreshPending = false;
};
