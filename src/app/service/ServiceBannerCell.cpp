#include "app/service/ServiceBannerCell.h"

#include "app/shell/BannerRouter.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"

ServiceBannerCell::ServiceBannerCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void ServiceBannerCell::createUI() {
    m_vComBanner = new ComCarouselImageView(this);
    m_vComBanner->setObjectName(QStringLiteral("serviceBanner"));
    m_vComBanner->setDelegate(this);
    m_vComBanner->setHeaderPageDots();
    ui::AnchorLayout::make(m_vComBanner,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(this); });
}

void ServiceBannerCell::setBanners(const QList<BannerAdDM> &banners) {
    // Kept for didSelectItemAtIndex; list and addresses must be replaced together, or a tap would
    // open another banner than the one shown.
    m_banners = banners;
    QStringList urls;
    for (const BannerAdDM &banner : banners)
        urls << banner.img_url; // one entry per banner, so page i is banner i
    m_vComBanner->setImageURLStringsGroup(urls);
}

void ServiceBannerCell::didSelectItemAtIndex(ComCarouselView *, qint64 index) {
    BannerRouter::didSelectItemAtIndex(m_banners, index);
}
