#pragma once

#include "app/components/ComCarouselImageView.h"
#include "app/components/ComCarouselViewDelegate.h"
#include "app/content/BannerAdDM.h"
#include "platform/ui/lists/TableViewCell.h"

#include <QPointer>

// The service tab's banner row: carousel page i is banner i, and a tap on it goes through the
// banner routing.
class ServiceBannerCell : public ui::TableViewCell, public ComCarouselViewDelegate {
    Q_OBJECT
public:
    explicit ServiceBannerCell(QWidget *parent = nullptr);

    void setBanners(const QList<BannerAdDM> &banners);
    const QList<BannerAdDM> &banners() const { return m_banners; }
    ComCarouselImageView *vComBanner() const { return m_vComBanner; }

private:
    void createUI();
    void didSelectItemAtIndex(ComCarouselView *view, qint64 index) override;

    QPointer<ComCarouselImageView> m_vComBanner;
    QList<BannerAdDM> m_banners;
};
