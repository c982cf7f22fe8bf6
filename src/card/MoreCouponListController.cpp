/*
 * Fills a table with the user's cards from one request and refills it the same way on every
 * refresh. Building the view starts the refresh header, whose action calls loadData(); a good
 * answer replaces m_expendDM, which the row callbacks read, and any answer stops the header.
 * Subclasses steer the request through isOver().
 */
#include "card/MoreCouponListController.h"

#include "app/content/InformExpendParam.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "card/CardDetailController.h"
#include "card/MoreCouponCell.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Color.h"

#include <QPointer>

namespace {
const QString kCardsPath = QStringLiteral("information/expense-api/index");
} // namespace

void MoreCouponListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void MoreCouponListController::createUI() {
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableView->setObjectName(QStringLiteral("couponTable"));
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setBackgroundColor(Theme::paleGrey());
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->registerClass<MoreCouponCell>(kCellIdentifier);
    ui::AnchorLayout::make(m_tableView, [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });

    // The header keeps this closure, so it holds the controller weakly and does nothing once the
    // controller is gone.
    QPointer<MoreCouponListController> self(this);
    ui::RefreshHeader *header = LocalizedRefreshHeader::make([self] {
        if (self)
            self->loadData();
    });
    // Attached before it starts, because handleLoadCompleted() finds the header through the table
    // and could not stop one the table does not know.
    m_tableView->setRefreshHeader(header);
    header->beginRefreshing();
}

// A failed answer leaves the earlier rows in place. The trailing this ties the answer to the
// controller's life, which the bare capture in the callback relies on.
void MoreCouponListController::loadData(bool) {
    InformExpendParam param;
    param.collect = 1;
    param.is_over = isOver();
    SessionRequest::postWithParam<InformExpendResponse>(
        param, kCardsPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformExpendResponse> &response) {
            if (ResponseToast::handle(view(), error, response)) {
                // Stored before the reload, since numberOfRows() and cellForRow() read it.
                m_expendDM = response->data;
                m_tableView->reloadData();
            }
            // Runs after failures too, or the header would stay in its refreshing state.
            handleLoadCompleted();
        },
        this);
}

void MoreCouponListController::handleLoadCompleted() {
    if (m_tableView && m_tableView->refreshHeader())
        m_tableView->refreshHeader()->endRefreshing();
}

// Asks the server again instead of dropping the row locally, so the rows come from a fresh answer.
void MoreCouponListController::deleateCollection() {
    if (m_tableView && m_tableView->refreshHeader())
        m_tableView->refreshHeader()->beginRefreshing();
}

ui::TableViewCell *MoreCouponListController::cellForRow(ui::TableView *table,
                                                        const ui::IndexPath &ip) {
    auto *cell = static_cast<MoreCouponCell *>(table->dequeueReusableCell(kCellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (const InformExpendDM *card = ArrayGuard::objectAtIndex(m_expendDM.list, ip.row))
        cell->setExpendDM(*card);
    cell->setDelegate(this);
    return cell;
}

void MoreCouponListController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    if (const InformExpendDM *card = ArrayGuard::objectAtIndex(m_expendDM.list, ip.row))
        CardDetailController::open(*card, CardDetailController::kOwnCardMode);
}
