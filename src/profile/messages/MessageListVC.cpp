/*
 * Loads system messages page by page into a table and opens the one that is tapped. The header,
 * the footer and the screen's return to view all lead to loadListData; its reply goes through
 * setListData, which reloads the table, and then setLoadMore, which decides whether a footer is
 * offered. A ticket from m_load ties each reply to the list it was requested for, so late ones are
 * dropped. createUI has to run before a load, since the reply handling uses the table without
 * checking it.
 */
#include "profile/messages/MessageListVC.h"

#include "app/shell/LocalizedLoadMoreFooter.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/LoadMoreFooter.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "profile/messages/MessageComParam.h"
#include "profile/messages/MessageDetailVC.h"
#include "profile/messages/MessageListCell.h"
#include "profile/messages/MessageListParam.h"
#include "profile/messages/MessageResp.h"

namespace {

constexpr qint64 kPageSize = 20;
constexpr qint64 kSystemMessages = 1;
constexpr qreal kEstimatedRowHeight = 60;
constexpr qreal kSectionSpacing = 1;
const QColor kBackground(244, 244, 244);
const QString kListPath = QStringLiteral("notice/notice-api/index");
const QString kReadPath = QStringLiteral("notice/notice-api/set-read");
const QString kCellIdentifier = QStringLiteral("MessageListCell");

} // namespace

MessageListVC::MessageListVC(QObject *parent)
    : BaseViewController(parent) {}

MessageListVC::~MessageListVC() = default;

void MessageListVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(LocalizedText(QStringLiteral("系统消息")));
    createUI();
}

void MessageListVC::createUI() {
    ui::View *root = view();
    m_tableView = new ui::TableView(ui::TableView::Style::Grouped, root);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setShowsHorizontalScrollIndicator(false);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setBackgroundColor(kBackground);
    m_tableView->setEstimatedRowHeight(kEstimatedRowHeight);
    m_tableView->setSectionHeaderHeight(kSectionSpacing);
    m_tableView->setSectionFooterHeight(kSectionSpacing);
    m_tableView->registerClass<MessageListCell>(kCellIdentifier);
    root->addSubview(m_tableView);
    ui::AnchorLayout::make(m_tableView,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });
    // The callbacks hold a QPointer instead of a bare `this`, as they may be called after the
    // screen is gone.
    QPointer<MessageListVC> self(this);
    m_tableView->setRefreshHeader(LocalizedRefreshHeader::make([self] {
        if (self)
            self->loadListData(true);
    }));
    // The first load starts through the header, so its spinner shows and viewWillAppear can tell
    // that a load is under way.
    m_tableView->refreshHeader()->beginRefreshing();
}

void MessageListVC::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Back from an opened message: the first page again, so it shows as read.
    ui::RefreshHeader *header = m_tableView ? m_tableView->refreshHeader() : nullptr;
    // A header that is not idle is already refreshing, and a second request would only repeat it.
    // The load is called directly here, without the header's spinner.
    if (header && header->state() == ui::RefreshHeader::State::Idle)
        loadListData(true);
}

void MessageListVC::loadListData(bool refresh) {
    // A refresh takes a new ticket and so outdates all requests in flight, while a further page
    // shares the ticket of the list it extends. If the user refreshes while page 1 is on its way,
    // the answer for page 1 is dropped.
    const LatestLoad::Ticket ticket = refresh ? m_load.next() : m_load.current();
    MessageListParam param;
    // Pages count from 0: after page 2 a further load asks for page 3.
    param.start_page = refresh ? 0 : m_pageIndex + 1;
    param.pages = kPageSize;
    param.type_arr = {kSystemMessages};
    // Kept for the reply, so that m_pageIndex moves only once the page has arrived. After a
    // failure the next attempt asks for the same page again.
    const qint64 sentPage = param.start_page;
    QPointer<MessageListVC> self(this);
    SessionRequest::postWithParam<MessageResp>(
        param, kListPath,
        [self, refresh, sentPage, ticket](const std::optional<QZError> &error,
                                          const std::optional<MessageResp> &response) {
            if (!self)
                return;
            // A page of an earlier list would follow the wrong rows, an earlier refresh would
            // replace newer ones; a dropped page still stops the footer's spinner.
            if (!self->m_load.isLatest(ticket)) {
                // Only the footer is stopped; the header's spinner may belong to the newer
                // refresh.
                if (!refresh)
                    self->endLoadingMore();
                return;
            }
            // On failure the rows, the page index and the footer stay as they were.
            if (ResponseToast::handle(self->view(), error, response)) {
                self->setListData(refresh ? response->data.list
                                          : self->m_listData + response->data.list);
                self->m_pageIndex = sentPage;
                // Has to follow setListData, because it counts the new rows too. `total_pages` is
                // compared with rows, not pages: 20 held of 45 keeps a footer, 45 of 45 removes
                // it.
                self->setLoadMore(qint64(self->m_listData.size()) < response->data.total_pages);
            }
            // Reached after a failure as well, or the spinners would go on turning.
            self->handleLoadCompleted();
        },
        this);
}

void MessageListVC::setLoadMore(bool loadMore) {
    if (!loadMore) {
        // With no footer there is nothing left to ask for another page.
        m_tableView->setLoadMoreFooter(nullptr);
        return;
    }
    QPointer<MessageListVC> self(this);
    m_tableView->setLoadMoreFooter(LocalizedLoadMoreFooter::make([self] {
        if (self)
            self->loadListData(false);
    }));
}

void MessageListVC::handleLoadCompleted() {
    if (ui::RefreshHeader *header = m_tableView->refreshHeader())
        header->endRefreshing();
    endLoadingMore();
}

void MessageListVC::endLoadingMore() {
    // Null once setLoadMore(false) has removed the footer.
    if (ui::LoadMoreFooter *footer = m_tableView->loadMoreFooter())
        footer->endRefreshing();
}

void MessageListVC::setListData(const QList<MessageDM> &listData) {
    m_listData = listData;
    m_tableView->reloadData();
}

int MessageListVC::numberOfRows(ui::TableView *, int) {
    return int(m_listData.size());
}

ui::TableViewCell *MessageListVC::cellForRow(ui::TableView *table, const ui::IndexPath &ip) {
    // The cast holds because createUI registers MessageListCell, and nothing else, under this
    // identifier.
    auto *cell = static_cast<MessageListCell *>(table->dequeueReusableCell(kCellIdentifier));
    // An index outside the list yields null, and the cell is returned unfilled.
    if (const MessageDM *message = ArrayGuard::objectAtIndex(m_listData, ip.row))
        cell->setDmMessage(*message);
    return cell;
}

// All rows are equally high, so the index does not matter.
double MessageListVC::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return MessageListCell::rowHeight();
}

void MessageListVC::didSelectRow(ui::TableView *table, const ui::IndexPath &ip) {
    table->deselectRow(ip, true);
    // The pointer leads into m_listData and must not be kept beyond a setListData.
    const MessageDM *message = ArrayGuard::objectAtIndex(m_listData, ip.row);
    if (!message)
        return;
    MessageComParam read;
    read.notice_id = message->notice_id;
    // Nobody waits for it: the next reload shows the message as read.
    SessionRequest::postWithParam<MessageResp>(
        read, kReadPath, [](const std::optional<QZError> &, const std::optional<MessageResp> &) {});
    open(*message);
}

void MessageListVC::open(const MessageDM &message) {
    ui::NavigationController *nav = navigationController();
    if (!nav)
        return;
    switch (message.link_type) {
    case MessageDM::kLinkAddress:
    case MessageDM::kLinkHtml: {
        auto *web = new QZWebViewVC;
        web->setTitle(QStringLiteral("消息详情")); // shown as it stands in both languages
        if (message.link_type == MessageDM::kLinkHtml)
            web->loadHTMLString(message.content);
        else
            web->setWebUrl(message.param);
        nav->pushViewController(web, true);
        break;
    }
    case MessageDM::kLinkPlain: {
        auto *detail = new MessageDetailVC;
        // Set before the push, because the detail screen reads the message when its view loads.
        detail->setDmMessage(message);
        nav->pushViewController(detail, true);
        break;
    }
    // Other link types, the default 0 among them, open nothing, though didSelectRow has already
    // reported the message as read.
    default:
        break;
    }
}
