/*
 * Fills one page of the search results with the rows of a single category, either information
 * items or cards. The page starts its loads through the table's refresh header: refresh() sets it
 * going, its callback picks the request by the category's `expense`, and a completion shared by
 * both requests stores the rows and stops the header. Category and keyword may be set before the
 * view loads, when they are just stored, or later, when a change clears the rows and loads again.
 */
#include "app/search/ComSearchListVC.h"

#include "app/components/HomePhoneCardCell.h"
#include "app/content/InformExpendDM.h"
#include "app/content/InformExpendParam.h"
#include "app/content/InformListParam.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/TopScreenPush.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/RefreshHeader.h"

namespace {
constexpr qreal kRowHeight = 125;
constexpr qint64 kPageRows = 20;
const QString kCellIdentifier = QStringLiteral("HomePhoneCardCell");

// Compares just the fields that shape a request: `expense` picks which one is sent, `pid` and
// `seat_id` go into the item request, `id` into the card request. A category that differs only in
// its name counts as the same and causes no reload.
bool sameCategory(const ComSearchDM &a, const ComSearchDM &b) {
    return a.id == b.id && a.pid == b.pid && a.seat_id == b.seat_id && a.expense == b.expense;
}
} // namespace

void ComSearchListVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Must come before refresh(), which does nothing until the table and its header exist.
    createUI();
    refresh();
}

void ComSearchListVC::createUI() {
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableView->setObjectName(QStringLiteral("searchResultTable"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->setRowHeight(kRowHeight);
    m_tableView->registerClass<HomePhoneCardCell>(kCellIdentifier);
    ui::AnchorLayout::make(m_tableView, [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });

    QPointer<ComSearchListVC> weakSelf(this);
    auto *header = LocalizedRefreshHeader::make([weakSelf] {
        if (!weakSelf)
            return;
        switch (weakSelf->m_serarchData.expense) {
        case ComSearchDM::kInformation:
            weakSelf->loadData();
            break;
        case ComSearchDM::kCards:
            weakSelf->loadCardData();
            break;
        default: // a kind of result this app cannot list: nothing to load
            weakSelf->setListDM({});
            // No request goes out in this case, so no completion will stop the header.
            weakSelf->handleLoadCompleted();
            break;
        }
    });
    m_tableView->setRefreshHeader(header);
}

void ComSearchListVC::refresh() {
    if (m_tableView && m_tableView->refreshHeader())
        m_tableView->refreshHeader()->beginRefreshing();
}

void ComSearchListVC::setSerarchData(const ComSearchDM &data) {
    const bool changed = !sameCategory(data, m_serarchData);
    m_serarchData = data;
    if (changed)
        reloadIfShown();
}

void ComSearchListVC::setKeyword(const QString &keyword) {
    const bool changed = keyword != m_keyword;
    m_keyword = keyword;
    if (changed)
        reloadIfShown();
}

// A page that is already built shows the new category's rows, not the old ones.
void ComSearchListVC::reloadIfShown() {
    if (!isViewLoaded())
        return;
    setListDM({});
    // The answer still under way for the old query will be dropped by listCompletion, which then
    // leaves the header alone, so it is stopped here before refresh() starts it again.
    if (m_tableView->refreshHeader()->isRefreshing())
        m_tableView->refreshHeader()->endRefreshing();
    refresh();
}

void ComSearchListVC::loadData() {
    InformListParam param;
    param.pages = kPageRows;
    param.key_word = m_keyword;
    param.seat_id = ContentId::leadingInteger(m_serarchData.seat_id);
    // The item request takes the category's `pid`, whereas the card request takes its `id`.
    param.cate_id = m_serarchData.pid;
    SessionRequest::postWithParam<InformListResponse>(
        param, QStringLiteral("information/information-api/index"), listCompletion(), this);
}

void ComSearchListVC::loadCardData() {
    InformExpendParam param;
    param.pages = kPageRows;
    param.key_word = m_keyword;
    param.cate_id = m_serarchData.id;
    // Cards are decoded into the item record, so both kinds share m_listDM and one cell class.
    SessionRequest::postWithParam<InformListResponse>(
        param, QStringLiteral("information/expense-api/index"), listCompletion(), this);
}

// Applies the answer unless the page was given another category or keyword meanwhile.
ComSearchListVC::ListCompletion ComSearchListVC::listCompletion() {
    return [this, asked = m_serarchData,
            keyword = m_keyword](const std::optional<QZError> &error,
                                 const std::optional<InformListResponse> &response) {
        // If the keyword went from "tea" to "rice" during the request, `keyword` is "tea" and
        // m_keyword "rice": the answer is dropped without stopping the header, which now serves
        // the newer load.
        if (!sameCategory(asked, m_serarchData) || keyword != m_keyword)
            return;
        // When this yields false the present rows stay; the header is stopped either way.
        if (ResponseToast::handle(view(), error, response))
            setListDM(response->data);
        handleLoadCompleted();
    };
}

void ComSearchListVC::handleLoadCompleted() {
    if (m_tableView && m_tableView->refreshHeader())
        m_tableView->refreshHeader()->endRefreshing();
}

void ComSearchListVC::setListDM(const InformListResult &listDM) {
    m_listDM = listDM;
    if (m_tableView)
        m_tableView->reloadData();
}

int ComSearchListVC::numberOfRows(ui::TableView *, int) {
    return int(m_listDM.list.size());
}

ui::TableViewCell *ComSearchListVC::cellForRow(ui::TableView *table,
                                               const ui::IndexPath &indexPath) {
    // The cast relies on createUI registering HomePhoneCardCell under this identifier.
    auto *cell = static_cast<HomePhoneCardCell *>(table->dequeueReusableCell(kCellIdentifier));
    if (const InformListDM *item = ArrayGuard::objectAtIndex(m_listDM.list, indexPath.row))
        cell->setListDM(*item);
    return cell;
}

double ComSearchListVC::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

void ComSearchListVC::didSelectRow(ui::TableView *table, const ui::IndexPath &indexPath) {
    table->deselectRow(indexPath, true);
    const InformListDM *item = ArrayGuard::objectAtIndex(m_listDM.list, indexPath.row);
    if (!item)
        return;
    const AppRegistry &registry = AppRegistry::shared();
    ui::ViewController *detail = nullptr;
    if (m_serarchData.expense == ComSearchDM::kInformation && registry.articleDetail) {
        detail = registry.articleDetail(*item);
    } else if (m_serarchData.expense == ComSearchDM::kCards && registry.cardDetail) {
        // The row is an item record, so the card detail gets a card with only its id filled in;
        // the other fields keep their defaults.
        InformExpendDM card;
        card.id = item->id;
        detail = registry.cardDetail(card, AppRegistry::kCardBrowsingMode);
    }
    TopScreenPush::push(detail);
}
