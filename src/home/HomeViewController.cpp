#include "home/HomeViewController.h"

#include "app/content/BannerAdParam.h"
#include "app/content/InformCategoryParam.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/StartupTrace.h"
#include "home/HomeLikeParam.h"
#include "home/HomeMainView.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/web/WebEngine.h"

namespace {

const QString kBannerPath = QStringLiteral("banner/banner-api/index");
const QString kGuessLikePath = QStringLiteral("information/information-api/guess-like");
// Equal to kSpecialSeat but sent to the banner path, while the other seats go to the category
// path, so the two values can change independently.
constexpr qint64 kHomeBannerSeat = 3;
constexpr qint64 kCategoryGridSeat = 1;
constexpr qint64 kServiceGridSeat = 2;
constexpr qint64 kSpecialSeat = 3;
constexpr qint64 kGuessLikeCount = 10;

// The two grids pass 1 for isApp; the special zone passes nullopt, which leaves is_app without a
// value.
InformCategoryParam categoryParam(qint64 seat, std::optional<qint64> isApp) {
    InformCategoryParam param;
    param.seat_id = seat;
    param.is_app = isApp;
    return param;
}

} // namespace

// These names must match the ones the cells load, or the prefetch gains nothing;
// exhibition_details_decoration, for one, is the picture on both sides of HomeTitleCell.
QStringList HomeViewController::firstScreenImages() {
    return {QStringLiteral("home_special"),  QStringLiteral("home_onlinetranslation"),
            QStringLiteral("home_hot_map"),  QStringLiteral("exhibition_details_decoration"),
            QStringLiteral("home_meassage"), QStringLiteral("weather_qing"),
            QStringLiteral("all_search"),    QStringLiteral("home_address")};
}

void HomeViewController::viewDidLoad() {
    // The cells are made at the first layout; by then most of their drawings are ready.
    ui::Image::prefetch(firstScreenImages());
    BaseViewController::viewDidLoad();
    setTitle(LocalizedText(QStringLiteral("Brevan")));
    connect(this, &HomeViewController::firstRefreshApplied, this, &StartupTrace::markHomeFilled);
    connect(this, &HomeViewController::firstRefreshApplied, this,
            &ui::WebEngine::startAheadWhenIdle);
    createUI();
}

void HomeViewController::createUI() {
    m_mainView = new HomeMainView(view());
    ui::AnchorLayout::make(m_mainView,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(view()); });
    QPointer<HomeViewController> self(this);
    ui::RefreshHeader *header = LocalizedRefreshHeader::make([self] {
        if (!self)
            return;
        self->loadCategoryBanerData();
        self->loadCategoryServiceData();
        self->loadHomeLikeData();
        self->loadSpecialData();
        // The screen lives as long as the app: the pull is the only way back for the card
        // section when its own first load failed.
        self->m_mainView->reloadFailedSections();
    });
    m_mainView->tableView()->setRefreshHeader(header);
    header->beginRefreshing();
}

void HomeViewController::loadCategoryBanerData() {
    BannerAdParam banners;
    banners.seat_id = kHomeBannerSeat;
    const quint64 bannerTicket = issue(Banners);
    SessionRequest::postWithParam<BannerAdResp>(
        banners, kBannerPath,
        [this, bannerTicket](const std::optional<QZError> &,
                             const std::optional<BannerAdResp> &response) {
            // A failed answer is dropped silently: the previous banners stay.
            if (!isLatest(Banners, bannerTicket))
                return;
            if (response && response->success)
                m_mainView->setBanners(response->data.list);
            answered(Banners);
        },
        this);

    loadCategories(CategoryGrid, categoryParam(kCategoryGridSeat, 1),
                   &HomeMainView::setCategroyBannerDM);
}

void HomeViewController::loadCategoryServiceData() {
    loadCategories(ServiceGrid, categoryParam(kServiceGridSeat, 1),
                   &HomeMainView::setCategoryServiceDM);
}

// Shared by the three category requests, which differ in their ticket kind, their parameters and
// the HomeMainView setter passed as apply. A new section of this sort needs its own Request value,
// since two sections sharing one would make each other's answers stale.
void HomeViewController::loadCategories(Request request, const InformCategoryParam &param,
                                        void (HomeMainView::*apply)(const InformCategoryResult &)) {
    const quint64 ticket = issue(request);
    SessionRequest::postWithParam<InformCategoryResponse>(
        param, InformCategoryParam::kPath,
        [this, request, ticket, apply](const std::optional<QZError> &error,
                                       const std::optional<InformCategoryResponse> &response) {
            if (!isLatest(request, ticket))
                return;
            if (ResponseToast::handle(view(), error, response))
                (m_mainView->*apply)(response->data);
            // Reached after a failure too, so one failed section does not hold back
            // firstRefreshApplied; its earlier content stays in the view.
            answered(request);
        },
        this);
}

void HomeViewController::loadHomeLikeData() {
    HomeLikeParam param;
    param.num = kGuessLikeCount;
    param.is_app = 1;
    const quint64 ticket = issue(GuessLike);
    SessionRequest::postWithParam<HomeLikeResponse>(
        param, kGuessLikePath,
        [this, ticket](const std::optional<QZError> &error,
                       const std::optional<HomeLikeResponse> &response) {
            // An answer of an earlier refresh neither fills the list nor ends the newer refresh.
            if (!isLatest(GuessLike, ticket))
                return;
            if (ResponseToast::handle(view(), error, response))
                m_mainView->setHomeLikeDM(response->data);
            // Of all the answers only this one ends the pull, whether it succeeded or not. The
            // other sections may still be loading when the header stops.
            handleLoadCompleted();
            answered(GuessLike);
        },
        this);
}

void HomeViewController::loadSpecialData() {
    loadCategories(Special, categoryParam(kSpecialSeat, std::nullopt),
                   &HomeMainView::setCategorySpecailDM);
}

// Notes each kind once. The signal goes out with the answer that completes the set; while the set
// stays full, answers of later refreshes return at the first check and do not emit it again.
void HomeViewController::answered(Request request) {
    if (m_answered.all())
        return;
    m_answered.set(request);
    if (m_answered.all())
        Q_EMIT firstRefreshApplied();
}

void HomeViewController::handleLoadCompleted() {
    if (ui::RefreshHeader *header = m_mainView->tableView()->refreshHeader())
        header->endRefreshing();
}

// Hides the bar at each return to this screen, because viewWillDisappear shows it again for a
// pushed screen. A bar that is already hidden is left alone.
void HomeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (ui::NavigationController *nav = navigationController()) {
        if (!nav->isNavigationBarHidden())
            nav->setNavigationBarHidden(true, animated);
    }
}

void HomeViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Another tab keeps the bar hidden; a screen pushed over this one gets it back.
    ui::NavigationController *nav = navigationController();
    if (nav && nav->topViewController() != this)
        nav->setNavigationBarHidden(false, animated);
}
