/*
 * Lists the cards of one category in a table that is reloaded by its refresh header. createUI and
 * a change of category both start a refresh, the header calls loadData, and the reply fills
 * m_listData, from which the rows are built. Each load takes a ticket, so that a reply overtaken
 * by a newer load is dropped.
 */
#include "card/CardListController.h"

#include "app/components/ListReload.h"
#include "app/content/InformExpendParam.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "card/CardDetailController.h"
#include "card/CardListMainCell.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/RefreshHeader.h"

#include <QPointer>

namespace {
const QString kCardsPath = QStringLiteral("information/expense-api/index");
} // namespace

QString CardListController::couponImageName(int row) {
    static const QStringList kCoupons{QStringLiteral("Card_coupon_red"),
                                      QStringLiteral("Card_coupon_yellow"),
                                      QStringLiteral("Card_coupon_green")};
    // The second step keeps the index in range for negative rows, as % keeps the sign in C++: -1
    // gives (-1 + 3) % 3 = 2, green, and 4 gives 1, yellow.
    return kCoupons.at(((row % 3) + 3) % 3);
}

void CardListController::setDmCategory(const InformCategoryDM &dmCategory) {
    // Only the id decides about a reload; other changed fields are stored without one.
    const bool changed = dmCategory.id != m_dmCategory.id;
    m_dmCategory = dmCategory;
    if (!changed || !m_tableView)
        return;
    // The old rows go at once, so they are not shown under the new category while its cards load.
    setListData({});
    ListReload::restart(m_tableView->refreshHeader(), [this] { loadData(); });
}

void CardListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void CardListController::createUI() {
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableView->setObjectName(QStringLiteral("cardTable"));
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setShowsHorizontalScrollIndicator(false);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // cellForRow casts the cells it gets under this identifier to CardListMainCell, so both must
    // name the same class.
    m_tableView->registerClass<CardListMainCell>(kCellIdentifier);
    ui::AnchorLayout::make(m_tableView, [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });

    QPointer<CardListController> self(this);
    ui::RefreshHeader *header = LocalizedRefreshHeader::make([self] {
        if (self)
            self->loadData();
    });
    m_tableView->setRefreshHeader(header);
    // Comes last, when the table has its data source, cell class and header, since the refresh
    // leads to the first load.
    header->beginRefreshing();
}

void CardListController::loadData(bool) {
    InformExpendParam param;
    param.cate_id = m_dmCategory.id;
    const LatestLoad::Ticket ticket = m_load.next();
    SessionRequest::postWithParam<InformExpendResponse>(
        param, kCardsPath,
        [this, ticket](const std::optional<QZError> &error,
                       const std::optional<InformExpendResponse> &response) {
            // The cards of a category the page no longer shows would land under another title.
            if (!m_load.settle(ticket))
                return;
            // After a failure the rows shown so far stay, but the refresh indicator is ended in
            // either case.
            if (ResponseToast::handle(view(), error, response))
                setListData(response->data.list);
            handleLoadCompleted();
        },
        this);
}

void CardListController::setListData(const QList<InformExpendDM> &listData) {
    m_listData = listData;
    if (m_tableView)
        m_tableView->reloadData();
}

void CardListController::handleLoadCompleted() {
    if (!m_tableView)
        return;
    if (ui::RefreshHeader *header = m_tableView->refreshHeader())
        header->endRefreshing();
}

ui::TableViewCell *CardListController::cellForRow(ui::TableView *table, const ui::IndexPath &ip) {
    auto *cell = static_cast<CardListMainCell *>(table->dequeueReusableCell(kCellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    // A row outside the list yields null, and the cell then keeps its content.
    if (const InformExpendDM *card = ArrayGuard::objectAtIndex(m_listData, ip.row))
        cell->setDmDetail(*card);
    // Set on every call, because a reused cell may still carry the picture of another row.
    cell->imgvBG()->setImage(ui::Image::named(couponImageName(ip.row)));
    return cell;
}

void CardListController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    const InformExpendDM *card = ArrayGuard::objectAtIndex(m_listData, ip.row);
    if (!card)
        return;
    // The browsing mode keeps the removal and code buttons off the detail screen.
    CardDetailController::open(*card, AppRegistry::kCardBrowsingMode);
}
