#pragma once

#include "app/content/BannerAdDM.h"
#include "app/content/InformCategoryDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/paging/PagedMenuDataSource.h"

#include <QPointer>

class ExhHeadView;
namespace ui {
class PagedMenuController;
}

// The exhibition services tab: the banners of slot 4 with the search field over a paged menu
// of the slot's categories. A category's show_type picks its page: 1 the exhibitions, 2 the
// venues, anything else the regulations. Banners and categories load once, when it is built.
class ExhibitionViewController : public BaseViewController,
                                 public ui::PagedMenuDataSource,
                                 public ui::PagedMenuDelegate {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    void addViews();
    void loadBanner();
    void loadData(bool = false) override;

    ExhHeadView *headView();
    ui::PagedMenuController *menuController() const { return m_menu; }
    // Shown under the header after the categories failed to load before any arrived: a tap
    // anywhere on it asks again.
    ui::Button *retryView() const;
    const InformCategoryResult &categoryCardDM() const { return m_categoryCardDM; }
    const QList<InformCategoryDM> &cardDM() const { return m_cardDM; }
    const QStringList &titles() const { return m_titles; }
    const QList<BannerAdDM> &banners() const { return m_banners; }
    const InformCategoryDM &categoryDM() const { return m_categoryDM; }

    ui::StatusBarStyle preferredStatusBarStyle() const override;

    QStringList menuTitles(ui::PagedMenuController *) override { return m_titles; }
    ui::Button *menuItem(ui::PagedMenuController *menu, int index) override;
    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;
    void pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *, int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void showRetry();
    void actionRetry();

    QPointer<ExhHeadView> m_headView;
    QPointer<ui::Button> m_retryView;
    bool m_categoriesArrived = false;
    bool m_bannersArrived = false;
    ui::PagedMenuController *m_menu = nullptr;
    InformCategoryResult m_categoryCardDM;
    QList<InformCategoryDM> m_cardDM;
    QStringList m_titles;
    InformCategoryDM m_categoryDM;
    QList<BannerAdDM> m_banners;
    int m_curPage = 0;
};
