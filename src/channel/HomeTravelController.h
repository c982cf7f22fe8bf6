#pragma once

#include "app/components/ComCarouselViewDelegate.h"
#include "app/content/BannerAdDM.h"
#include "channel/ChannelPagedListPage.h"

class ComCarouselImageView;

// The travel channel: the travel banners (slot 6) above the category's items, paged, with
// pull-to-refresh. Titled with the category's name; a banner goes through BannerRouter, a row
// opens the article detail.
class HomeTravelController : public ChannelPagedListPage, public ComCarouselViewDelegate {
    Q_OBJECT
public:
    explicit HomeTravelController(QObject *parent = nullptr);
    ~HomeTravelController() override;

    void setCategoryDM(const InformCategoryDM &categoryDM) { setListCategory(categoryDM); }
    const InformCategoryDM &categoryDM() const { return listCategory(); }

    void createUI() override;
    void loadBanner();
    void setListBanner(const QList<BannerAdDM> &listBanner);

    ComCarouselImageView *vComBanner() const { return m_vComBanner; }
    const QList<BannerAdDM> &listBanner() const { return m_listBanner; }

    void didSelectItemAtIndex(ComCarouselView *, qint64 index) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    double heightForHeader(ui::TableView *, int) override;
    double heightForFooter(ui::TableView *, int) override;
    void didSelectRow(ui::TableView *table, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;

private:
    ComCarouselImageView *m_vComBanner = nullptr;
    QList<BannerAdDM> m_listBanner;
};
