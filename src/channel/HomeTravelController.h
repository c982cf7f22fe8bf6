#pragma once

#include "app/components/ComCarouselViewDelegate.h"
#include "app/content/BannerAdDM.h"
#include "app/content/InformCategoryDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

class ComCarouselImageView;
namespace ui {
class TableView;
}

// The travel channel: the travel banners (slot 6) above the category's items, paged, with
// pull-to-refresh. Titled with the category's name; a banner goes through BannerRouter, a row
// opens the article detail.
class HomeTravelController : public BaseViewController,
                             public ComCarouselViewDelegate,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit HomeTravelController(QObject *parent = nullptr);
    ~HomeTravelController() override;

    void setCategoryDM(const InformCategoryDM &categoryDM) { m_categoryDM = categoryDM; }
    const InformCategoryDM &categoryDM() const { return m_categoryDM; }

    void createUI() override;
    void loadBanner();
    // true: page 0, rows replaced; false: the next page, appended.
    void loadListData(bool refresh);
    void setListBanner(const QList<BannerAdDM> &listBanner);
    void setListData(const QList<InformListDM> &listData);
    void setLoadMore(bool loadMore);
    void handleLoadCompleted();

    ComCarouselImageView *vComBanner() const { return m_vComBanner; }
    ui::TableView *tableView() const { return m_tableView; }
    const QList<BannerAdDM> &listBanner() const { return m_listBanner; }
    const QList<InformListDM> &listData() const { return m_listData; }
    qint64 nextPage() const { return m_page; }

    void didSelectItemAtIndex(ComCarouselView *, qint64 index) override;
    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    double heightForHeader(ui::TableView *, int) override;
    double heightForFooter(ui::TableView *, int) override;
    void didSelectRow(ui::TableView *table, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;

private:
    InformCategoryDM m_categoryDM;
    ComCarouselImageView *m_vComBanner = nullptr;
    ui::TableView *m_tableView = nullptr;
    QList<BannerAdDM> m_listBanner;
    QList<InformListDM> m_listData;
    qint64 m_page = 0;
    quint64 m_generation = 0; // raised by every refresh: pages of an older list are dropped
    bool m_refreshPending = false;
};
