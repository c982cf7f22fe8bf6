#include "channel/HomeTravelController.h"

#include "app/components/ComCarouselImageView.h"
#include "app/content/BannerAdParam.h"
#include "app/content/InformListParam.h"
#include "app/shell/BannerRouter.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "channel/ChannelLoadMoreFooter.h"
#include "channel/ChannelLog.h"
#include "channel/HomeTravelCell.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/CarouselView.h"
#include "platform/ui/Color.h"
#include "platform/ui/LoadMoreFooter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace {
constexpr qint64 kBannerSeat = 6;
constexpr qint64 kChannelSeat = 1;
constexpr qreal kBannerRatio = 0.5625;
constexpr qreal kDotsDown = 5;
constexpr qreal kTableTop = 10;
constexpr qreal kRowHeight = 80;
constexpr qreal kSectionGap = 1;
const QColor kBackground = ui::Color::rgb(242, 242, 242);
const QColor kCurrentDotColor = ui::Color::rgb(182, 163, 120);
const QColor kDotColor = QColor(255, 255, 255, 153);
const QString kCellIdentifier = QStringLiteral("HomeTravelCell");
const QString kBannerPath = QStringLiteral("banner/banner-api/index");
const QString kListPath = QStringLiteral("information/information-api/index");
} // namespace

HomeTravelController::HomeTravelController(QObject *parent)
    : BaseViewController(parent) {}

HomeTravelController::~HomeTravelController() = default;

void HomeTravelController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    loadBanner();
}

void HomeTravelController::createUI() {
    setTitle(m_categoryDM.name);
    ui::View *root = view();
    root->setBackgroundColor(kBackground);

    m_vComBanner = new ComCarouselImageView(root);
    m_vComBanner->setObjectName(QStringLiteral("vComBanner"));
    m_vComBanner->setDelegate(this);
    ui::CarouselView *cycle = m_vComBanner->vCycleScroll();
    cycle->setPageControlAlignment(ui::CarouselView::PageControlAlignment::Right);
    cycle->setPageControlBottomOffset(kDotsDown);
    cycle->setCurrentPageDotColor(kCurrentDotColor);
    cycle->setPageDotColor(kDotColor);
    ui::AnchorLayout::make(m_vComBanner, [root, this](ui::ConstraintMaker &m) {
        m.top().left().right().equalTo(root);
        m.height().equalTo(ui::Anchor::width(m_vComBanner)).multipliedBy(kBannerRatio);
    });

    m_tableView = new ui::TableView(ui::TableView::Style::Grouped, root);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setBackgroundColor(kBackground);
    m_tableView->registerClass<HomeTravelCell>(kCellIdentifier);
    ui::AnchorLayout::make(m_tableView, [root, this](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_vComBanner)).offset(kTableTop);
        m.left().right().bottom().equalTo(root);
    });

    QPointer<HomeTravelController> self(this);
    m_tableView->setRefreshHeader(LocalizedRefreshHeader::make([self] {
        if (self)
            self->loadListData(true);
    }));
    m_tableView->refreshHeader()->beginRefreshing();
}

void HomeTravelController::loadBanner() {
    BannerAdParam param;
    param.seat_id = kBannerSeat;
    SessionRequest::postWithParam<BannerAdResp>(
        param, kBannerPath,
        [this](const std::optional<QZError> &error, const std::optional<BannerAdResp> &response) {
            if (ResponseToast::handle(view(), error, response))
                setListBanner(response->data.list);
        },
        this);
}

void HomeTravelController::setListBanner(const QList<BannerAdDM> &listBanner) {
    m_listBanner = listBanner;
    QStringList urls;
    for (const BannerAdDM &banner : listBanner)
        urls.append(banner.img_url); // one page per banner, so taps keep their index
    m_vComBanner->setImageURLStringsGroup(urls);
}

void HomeTravelController::loadListData(bool refresh) {
    if (refresh) {
        m_page = 0;
        ++m_generation;
        m_refreshPending = true;
    } else if (m_refreshPending) {
        // The rows are about to be replaced; a further page of the old ones would not fit.
        if (ui::LoadMoreFooter *footer = m_tableView->loadMoreFooter())
            footer->endRefreshing();
        return;
    }
    InformListParam param;
    param.cate_id = m_categoryDM.id;
    param.seat_id = kChannelSeat;
    param.start_page = m_page;
    const quint64 generation = m_generation;
    SessionRequest::postWithParam<InformListResponse>(
        param, kListPath,
        [this, refresh, generation](const std::optional<QZError> &error,
                                    const std::optional<InformListResponse> &response) {
            if (generation != m_generation) {
                qCDebug(lcChannel) << "travel page of an earlier list dropped";
                return;
            }
            if (refresh)
                m_refreshPending = false;
            if (ResponseToast::handle(view(), error, response)) {
                setListData(refresh ? response->data.list : m_listData + response->data.list);
                ++m_page;
                setLoadMore(response->data.offersMoreRows(m_listData.size()));
            }
            handleLoadCompleted();
        },
        this);
}

void HomeTravelController::setListData(const QList<InformListDM> &listData) {
    m_listData = listData;
    m_tableView->reloadData();
}

void HomeTravelController::setLoadMore(bool loadMore) {
    if (!loadMore) {
        m_tableView->setLoadMoreFooter(nullptr);
        return;
    }
    QPointer<HomeTravelController> self(this);
    m_tableView->setLoadMoreFooter(ChannelLoadMoreFooter::make([self] {
        if (self)
            self->loadListData(false);
    }));
}

void HomeTravelController::handleLoadCompleted() {
    if (ui::RefreshHeader *header = m_tableView->refreshHeader())
        header->endRefreshing();
    if (ui::LoadMoreFooter *footer = m_tableView->loadMoreFooter())
        footer->endRefreshing();
}

void HomeTravelController::didSelectItemAtIndex(ComCarouselView *, qint64 index) {
    BannerRouter::didSelectItemAtIndex(m_listBanner, index);
}

int HomeTravelController::numberOfRows(ui::TableView *, int) {
    return int(m_listData.size());
}

ui::TableViewCell *HomeTravelController::cellForRow(ui::TableView *table, const ui::IndexPath &ip) {
    auto *cell = static_cast<HomeTravelCell *>(table->dequeueReusableCell(kCellIdentifier));
    if (const InformListDM *item = ArrayGuard::objectAtIndex(m_listData, ip.row))
        cell->setDmDetail(*item);
    return cell;
}

double HomeTravelController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

double HomeTravelController::heightForHeader(ui::TableView *, int) {
    return kSectionGap;
}

double HomeTravelController::heightForFooter(ui::TableView *, int) {
    return kSectionGap;
}

void HomeTravelController::didSelectRow(ui::TableView *table, const ui::IndexPath &ip) {
    table->deselectRow(ip, true);
    const InformListDM *item = ArrayGuard::objectAtIndex(m_listData, ip.row);
    ui::NavigationController *stack = navigationController();
    if (!item || !stack)
        return;
    auto *detail = new ExhRegDetailsController;
    detail->setListDM(*item);
    stack->pushViewController(detail, true);
}
