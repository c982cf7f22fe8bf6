/*
 * Loads one category's list page by page and shows it in a table that a subclass hands over
 * through attachTable. That call begins the header's refresh, whose callback goes to loadListData;
 * the answer passes through setListData and setLoadMore to handleLoadCompleted. The ticket from
 * m_load and the page counter tie these steps together, so an answer that fails to settle changes
 * neither rows nor counter.
 */
#include "channel/ChannelPagedListPage.h"

#include "app/content/InformListParam.h"
#include "app/shell/LocalizedLoadMoreFooter.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "channel/ChannelLog.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/LoadMoreFooter.h"
#include "platform/ui/scrolling/RefreshHeader.h"

#include <QPointer>

namespace {
const QString kListPath = QStringLiteral("information/information-api/index");
} // namespace

ChannelPagedListPage::ChannelPagedListPage(Style style, QObject *parent)
    : BaseViewController(parent)
    , m_style(style) {}

ChannelPagedListPage::~ChannelPagedListPage() = default;

void ChannelPagedListPage::attachTable(ui::TableView *table) {
    m_tableView = table;
    // The header keeps this callback, so it holds a QPointer, which reads null once the page is
    // destroyed.
    QPointer<ChannelPagedListPage> self(this);
    table->setRefreshHeader(LocalizedRefreshHeader::make([self] {
        if (self)
            self->loadListData(true);
    }));
    table->refreshHeader()->beginRefreshing();
}

void ChannelPagedListPage::loadListData(bool refresh) {
    if (refresh) {
        m_page = 0;
    } else if (m_load.isOpen()) {
        // The rows are about to be replaced; a further page of the old ones would not fit.
        if (ui::LoadMoreFooter *footer = m_tableView ? m_tableView->loadMoreFooter() : nullptr)
            footer->endRefreshing();
        return;
    }
    // A refresh takes a new ticket, while a load-more shares the one of the list it extends.
    const LatestLoad::Ticket ticket = refresh ? m_load.next() : m_load.current();
    InformListParam param;
    param.cate_id = m_category.id;
    param.seat_id = m_style.seatId;
    param.start_page = m_page;
    SessionRequest::postWithParam<InformListResponse>(
        param, kListPath,
        [this, refresh, ticket](const std::optional<QZError> &error,
                                const std::optional<InformListResponse> &response) {
            if (!m_load.settle(ticket)) {
                qCDebug(lcChannel) << "page of an earlier list dropped";
                return;
            }
            if (ResponseToast::handle(view(), error, response)) {
                // The rows must be stored before setLoadMore reads their count. If page 0 brings
                // 20 rows and page 1 another 20, the count checked is 20, then 40, and m_page goes
                // to 1, then 2. A failed load-more leaves m_page alone, so the next one asks for
                // the same page.
                setListData(refresh ? response->data.list : m_listData + response->data.list);
                ++m_page;
                setLoadMore(response->data.offersMoreRows(m_listData.size()));
            }
            // Runs after a failed answer too, so the header and footer don't stay in their
            // refreshing state.
            handleLoadCompleted();
        },
        this);
}

void ChannelPagedListPage::setListData(const QList<InformListDM> &listData) {
    m_listData = listData;
    if (m_style.reload == Reload::WhenRowsChange && m_tableView)
        m_tableView->reloadData();
}

void ChannelPagedListPage::setLoadMore(bool loadMore) {
    if (!m_tableView)
        return; // answered before the view was built; its first refresh sets the footer
    if (!loadMore) {
        m_tableView->setLoadMoreFooter(nullptr);
        return;
    }
    QPointer<ChannelPagedListPage> self(this);
    m_tableView->setLoadMoreFooter(LocalizedLoadMoreFooter::make([self] {
        if (self)
            self->loadListData(false);
    }));
}

void ChannelPagedListPage::handleLoadCompleted() {
    if (!m_tableView)
        return; // answered before the view was built; the view shows the rows when it is
    if (ui::RefreshHeader *header = m_tableView->refreshHeader())
        header->endRefreshing();
    if (ui::LoadMoreFooter *footer = m_tableView->loadMoreFooter())
        footer->endRefreshing();
    // In this mode the table reloads once per settled answer, even a failed one; setListData
    // leaves the reload to this point.
    if (m_style.reload == Reload::WhenLoadCompletes)
        m_tableView->reloadData();
}
