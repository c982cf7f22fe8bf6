/*
 * Lays a search field over a banner carousel that fills the view, and turns taps on either into
 * navigation. The carousel reports a tapped page to this view as its delegate, and the index is
 * resolved against m_banners. The field's editing hook leads to actionSearch, which presents the
 * search from the controller that holds this view.
 */
#include "exhibition/ExhHeadView.h"

#include "app/components/ComCarouselImageView.h"
#include "app/components/ComSearchView.h"
#include "app/search/CommonSearchVC.h"
#include "app/shell/BannerRouter.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/views/Color.h"

namespace {

constexpr int kSearchInset = 15;
// Counted from the header's own top, so a header that starts at the screen's top has its field 15
// below the status bar.
constexpr int kSearchTop = ui::Screen::kStatusBarHeight + 15;
constexpr int kSearchHeight = 32;

} // namespace

ExhHeadView::ExhHeadView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

void ExhHeadView::createUI() {
    m_vComBanner = new ComCarouselImageView(this);
    m_vComBanner->setObjectName(QStringLiteral("vComBanner"));
    m_vComBanner->setDelegate(this);
    m_vComBanner->setHeaderPageDots();
    addSubview(m_vComBanner);
    ui::AnchorLayout::make(m_vComBanner,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(this); });

    m_vSearch = new ComSearchView(this);
    m_vSearch->setObjectName(QStringLiteral("vSearch"));
    m_vSearch->setPlaceholder(LocalizedText(QStringLiteral("搜索美食/酒店/景点等")));
    // The false answer refuses the edit; by then the tap has already opened the search.
    m_vSearch->setBeginEditing([this](ui::TextField *) {
        actionSearch();
        return false;
    });
    addSubview(m_vSearch);
    // The banner covers the whole view, so the field must be above it in the stacking order to be
    // seen and tapped.
    m_vSearch->raise();
    ui::AnchorLayout::make(m_vSearch, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kSearchInset);
        make.right().equalTo(this).offset(-kSearchInset);
        make.top().equalTo(this).offset(kSearchTop);
        make.height().equalTo(kSearchHeight);
    });
}

// A banner without a picture still adds its empty URL. If the second of three were skipped, page 1
// would show the third banner but open the second.
void ExhHeadView::setBanners(const QList<BannerAdDM> &banners) {
    m_banners = banners;
    QStringList urls;
    for (const BannerAdDM &banner : banners)
        urls << banner.img_url; // one page per banner, so page i is banner i
    m_vComBanner->setImageURLStringsGroup(urls);
}

void ExhHeadView::didSelectItemAtIndex(ComCarouselView *, qint64 index) {
    BannerRouter::didSelectItemAtIndex(m_banners, index);
}

void ExhHeadView::actionSearch() {
    ui::ViewController *owner = ViewExtension::viewController(this);
    ui::ViewController *search = CommonSearchVC::makePresentable();
    // Without an owner, or when the presentation is refused, nothing else takes the new screen, so
    // it is released here.
    if (!owner || !owner->presentViewController(search, true))
        search->deleteLater();
}
