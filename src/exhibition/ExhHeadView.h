#pragma once

#include "app/components/ComCarouselViewDelegate.h"
#include "app/content/BannerAdDM.h"
#include "platform/ui/views/View.h"

class ComCarouselImageView;
class ComSearchView;

// The exhibition tab's header: the banners of slot 4 with the search field over them. A tapped
// banner goes through BannerRouter; the field never takes the keyboard but opens the global
// search.
class ExhHeadView : public ui::View, public ComCarouselViewDelegate {
    Q_OBJECT
public:
    explicit ExhHeadView(QWidget *parent = nullptr);

    void setBanners(const QList<BannerAdDM> &banners);
    const QList<BannerAdDM> &banners() const { return m_banners; }
    // Presents the global search from the screen that holds the header.
    void actionSearch();

    ComCarouselImageView *vComBanner() const { return m_vComBanner; }
    ComSearchView *vSearch() const { return m_vSearch; }

    void didSelectItemAtIndex(ComCarouselView *, qint64 index) override;

private:
    void createUI();

    ComCarouselImageView *m_vComBanner = nullptr;
    ComSearchView *m_vSearch = nullptr;
    QList<BannerAdDM> m_banners;
};
