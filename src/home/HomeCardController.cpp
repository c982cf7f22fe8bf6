/*
 * Lists the cards of one category in a table. Setting the category and pulling the header both end
 * in loadData, whose answer replaces m_expendDM; the row methods read from that one result, and a
 * tap passes the tapped card to a pushed detail screen. An answer may arrive before the view
 * exists, so code that touches the table or shows a toast checks for it first.
 */
#include "home/HomeCardController.h"

#include "app/content/InformExpendParam.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/TopScreenPush.h"
#include "card/CardDetailController.h"
#include "home/HomeCardOptionCell.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Label.h"

namespace {

const QString kCardsPath = QStringLiteral("information/expense-api/index");

} // namespace

void HomeCardController::setCategoryCardDM(const InformCategoryDM &category) {
    m_categoryCardDM = category;
    loadData();
}

void HomeCardController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void HomeCardController::createUI() {
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableView->setObjectName(QStringLiteral("homeCardTable"));
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->registerClass<HomeCardOptionCell>(kCardCellIdentifier);
    ui::AnchorLayout::make(m_tableView, [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });

    ui::RefreshHeader *header = LocalizedRefreshHeader::make([this] { loadData(); });
    m_tableView->setRefreshHeader(header);
    // Starts the header's refresh, whose callback is loadData, as the screen opens;
    // handleLoadCompleted ends it.
    header->beginRefreshing();
}

void HomeCardController::loadData(bool) {
    InformExpendParam param;
    param.cate_id = m_categoryCardDM.id;
    param.is_top = 1;
    param.is_over = 0;
    SessionRequest::postWithParam<InformExpendResponse>(
        param, kCardsPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformExpendResponse> &response) {
            // The toast needs a view: before the view is loaded a failure is dropped quietly.
            if (response && response->success) {
                // Stored even without a table: a category set before the view is loaded may be
                // answered early, and the table built later reads its rows from here.
                m_expendDM = response->data;
                if (m_tableView)
                    m_tableView->reloadData();
            } else if (isViewLoaded()) {
                ResponseToast::handle(view(), error, response);
            }
            // Runs after success and failure alike, otherwise a failed load would leave the header
            // refreshing.
            handleLoadCompleted();
        },
        this);
}

void HomeCardController::handleLoadCompleted() {
    if (m_tableView && m_tableView->refreshHeader())
        m_tableView->refreshHeader()->endRefreshing();
}

int HomeCardController::numberOfRows(ui::TableView *, int) {
    return int(m_expendDM.list.size());
}

ui::TableViewCell *HomeCardController::cellForRow(ui::TableView *table, const ui::IndexPath &ip) {
    // The cast holds because createUI registers HomeCardOptionCell under this same identifier;
    // registering another class there would break it.
    auto *cell = static_cast<HomeCardOptionCell *>(table->dequeueReusableCell(kCardCellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (const InformExpendDM *card = ArrayGuard::objectAtIndex(m_expendDM.list, ip.row))
        cell->setExpendDM(*card);
    return cell;
}

double HomeCardController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

void HomeCardController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    // A row index that no longer fits the list, for instance after a reload brought fewer cards,
    // yields null and opens nothing.
    const InformExpendDM *card = ArrayGuard::objectAtIndex(m_expendDM.list, ip.row);
    if (!card)
        return;
    auto *detail = new CardDetailController;
    detail->setExpendType(AppRegistry::kCardBrowsingMode);
    detail->setExpendDM(*card);
    TopScreenPush::push(detail);
}
