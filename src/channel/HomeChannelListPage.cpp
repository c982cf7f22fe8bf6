/*
 * Shows one category's items in a table whose cell class, row height and refresh behaviour come
 * from the subclass. Loads go through requestList, either straight away or from the refresh
 * header, and setListDM stores the answer and reloads the table. m_load hands each request a
 * ticket, so that only the newest one may change the rows. The answer uses the table unguarded, so
 * createUI has to run before a request is made.
 */
#include "channel/HomeChannelListPage.h"

#include "app/components/ListReload.h"
#include "app/content/InformListParam.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "channel/ChannelFirstList.h"
#include "channel/ChannelItemCell.h"
#include "channel/ChannelLog.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/Theme.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Color.h"

#include <QPointer>

namespace {
const QString kListPath = QStringLiteral("information/information-api/index");
} // namespace

HomeChannelListPage::HomeChannelListPage(Style style, QObject *parent)
    : BaseViewController(parent)
    , m_style(std::move(style)) {}

HomeChannelListPage::~HomeChannelListPage() = default;

void HomeChannelListPage::setCategoryDM(const InformCategoryDM &categoryDM) {
    // Only the id decides whether this is another category; the same id just updates the stored
    // copy and starts no load.
    const bool other = categoryDM.id != m_categoryDM.id;
    m_categoryDM = categoryDM;
    // Done even when no load follows, so an answer still on its way for the former id fails to
    // settle.
    if (other)
        m_load.invalidate();
    // Before the view is loaded there is no table to fill; the first load then uses the category
    // stored here.
    if (other && isViewLoaded())
        beginLoad();
}

void HomeChannelListPage::createUI() {
    ui::View *root = view();
    m_tableView = ChannelFirstList::makeTable(root, this, this);
    m_tableView->setBackgroundColor(Theme::paleGrey());
    registerCell(m_tableView);
    ui::AnchorLayout::make(m_tableView,
                           [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
    // Without a header nothing is requested here, and the subclass has to start the first load
    // itself.
    if (!m_style.refreshes)
        return;
    QPointer<HomeChannelListPage> self(this);
    m_tableView->setRefreshHeader(LocalizedRefreshHeader::make([self] {
        if (self)
            self->requestList(true);
    }));
    m_tableView->refreshHeader()->beginRefreshing();
}

void HomeChannelListPage::beginLoad() {
    if (m_style.refreshes && m_tableView && m_tableView->refreshHeader())
        ListReload::restart(m_tableView->refreshHeader(), [this] { requestList(true); });
    else
        requestList(false);
}

void HomeChannelListPage::requestList(bool refreshing) {
    InformListParam param;
    // The slot comes from the category as well, so one page can serve categories of different
    // slots.
    param.seat_id = m_categoryDM.seatIdValue();
    param.cate_id = m_categoryDM.id;
    const LatestLoad::Ticket ticket = m_load.next();
    SessionRequest::postWithParam<InformListResponse>(
        param, kListPath,
        [this, ticket, refreshing](const std::optional<QZError> &error,
                                   const std::optional<InformListResponse> &response) {
            if (!m_load.settle(ticket)) {
                qCDebug(lcChannel) << "answer of an earlier list request dropped";
                return;
            }
            // On failure the rows already held stay in place.
            if (ResponseToast::handle(view(), error, response))
                setListDM(response->data);
            // Reached after success and failure alike, but not for a dropped answer, whose
            // successor ends the refreshing instead.
            if (refreshing && m_tableView->refreshHeader())
                m_tableView->refreshHeader()->endRefreshing();
        },
        this);
}

void HomeChannelListPage::setListDM(const InformListResult &listDM) {
    m_listDM = listDM;
    m_tableView->reloadData();
}

int HomeChannelListPage::numberOfRows(ui::TableView *, int) {
    // No answer yet and an empty list both give 0 rows.
    return m_listDM ? int(m_listDM->list.size()) : 0;
}

ui::TableViewCell *HomeChannelListPage::cellForRow(ui::TableView *table, const ui::IndexPath &ip) {
    // The cast is unchecked: registerCell must register a ChannelItemCell subclass under exactly
    // m_style.cellIdentifier.
    auto *cell = static_cast<ChannelItemCell *>(table->dequeueReusableCell(m_style.cellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    cell->setBackgroundColor(Theme::paleGrey());
    if (const InformListDM *item = ChannelFirstList::itemAt(m_listDM, ip.row))
        cell->setListDM(*item);
    return cell;
}

double HomeChannelListPage::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return m_style.rowHeight;
}

void HomeChannelListPage::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    ChannelFirstList::pushDetail<ExhRegDetailsController>(m_listDM, ip.row);
}
