#include "channel/HomePhoneCardController.h"

#include "app/components/HomePhoneCardCell.h"
#include "app/content/InformListParam.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/TopScreenPush.h"
#include "channel/ChannelLoadMoreFooter.h"
#include "channel/ChannelLog.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/LoadMoreFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace {
constexpr qint64 kPhoneCardSeat = 7;
constexpr qreal kRowHeight = 120;
const QString kCellIdentifier = QStringLiteral("HomePhoneCardCell");
const QString kListPath = QStringLiteral("information/information-api/index");
} // namespace

HomePhoneCardController::HomePhoneCardController(QObject *parent)
    : BaseViewController(parent) {}

HomePhoneCardController::~HomePhoneCardController() = default;

void HomePhoneCardController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupView();
}

void HomePhoneCardController::setupView() {
    ui::View *root = view();
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->registerClass<HomePhoneCardCell>(kCellIdentifier);
    ui::AnchorLayout::make(m_tableView,
                           [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
    QPointer<HomePhoneCardController> self(this);
    m_tableView->setRefreshHeader(LocalizedRefreshHeader::make([self] {
        if (self)
            self->loadListData(true);
    }));
    m_tableView->refreshHeader()->beginRefreshing();
}

void HomePhoneCardController::setDmCategory(const InformCategoryDM &dmCategory) {
    m_dmCategory = dmCategory;
    loadListData(true);
}

void HomePhoneCardController::loadListData(bool refresh) {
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
    param.cate_id = m_dmCategory.id;
    param.seat_id = kPhoneCardSeat;
    param.start_page = m_page;
    const quint64 generation = m_generation;
    SessionRequest::postWithParam<InformListResponse>(
        param, kListPath,
        [this, refresh, generation](const std::optional<QZError> &error,
                                    const std::optional<InformListResponse> &response) {
            if (generation != m_generation) {
                qCDebug(lcChannel) << "phone-card page of an earlier list dropped";
                return;
            }
            if (refresh)
                m_refreshPending = false;
            if (ResponseToast::handle(view(), error, response)) {
                if (refresh)
                    m_listData = response->data.list;
                else
                    m_listData += response->data.list;
                ++m_page;
                setLoadMore(response->data.offersMoreRows(m_listData.size()));
            }
            handleLoadCompleted();
        },
        this);
}

void HomePhoneCardController::setLoadMore(bool loadMore) {
    if (!m_tableView)
        return;
    if (!loadMore) {
        m_tableView->setLoadMoreFooter(nullptr);
        return;
    }
    QPointer<HomePhoneCardController> self(this);
    m_tableView->setLoadMoreFooter(ChannelLoadMoreFooter::make([self] {
        if (self)
            self->loadListData(false);
    }));
}

void HomePhoneCardController::handleLoadCompleted() {
    if (!m_tableView)
        return; // answered before the view was built; the view shows the rows when it is
    if (ui::RefreshHeader *header = m_tableView->refreshHeader())
        header->endRefreshing();
    if (ui::LoadMoreFooter *footer = m_tableView->loadMoreFooter())
        footer->endRefreshing();
    m_tableView->reloadData();
}

int HomePhoneCardController::numberOfRows(ui::TableView *, int) {
    return int(m_listData.size());
}

ui::TableViewCell *HomePhoneCardController::cellForRow(ui::TableView *table,
                                                       const ui::IndexPath &ip) {
    auto *cell = static_cast<HomePhoneCardCell *>(table->dequeueReusableCell(kCellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (const InformListDM *item = ArrayGuard::objectAtIndex(m_listData, ip.row))
        cell->setListDM(*item);
    return cell;
}

double HomePhoneCardController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

void HomePhoneCardController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    const InformListDM *item = ArrayGuard::objectAtIndex(m_listData, ip.row);
    if (!item)
        return;
    auto *detail = new ExhRegDetailsController;
    detail->setListDM(*item);
    TopScreenPush::push(detail);
}
