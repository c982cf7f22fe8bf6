/*
 * Runs a refreshable table of favourites whose slot, row class and row height come from the
 * subclass. Every load, whether from a pull, a removal or a change of category, goes through
 * loadData and ends in setListDM, which stores the list and reloads the table. The table's
 * callbacks read that stored list, and a tapped row opens the item's detail screen.
 */
#include "profile/favourites/MoreColListPage.h"

#include "app/components/ListReload.h"
#include "app/components/RefreshList.h"
#include "app/shell/TopScreenPush.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/scrolling/RefreshHeader.h"

MoreColListPage::MoreColListPage(QObject *parent)
    : BaseViewController(parent) {}

MoreColListPage::~MoreColListPage() = default;

void MoreColListPage::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void MoreColListPage::createUI() {
    m_recentView =
        RefreshList::over(view(), this, this, this, Theme::paleGrey(), [this] { loadData(); });
    m_recentView->setObjectName(QStringLiteral("recentView"));
    // Registered before the first answer can ask for rows.
    registerRow(m_recentView);
    m_recentView->refreshHeader()->beginRefreshing();
}

void MoreColListPage::loadData() {
    InformListParam param;
    param.seat_id = seatId();
    param.collect = 1;
    // cate_id is left at its default for a page that does not list by category.
    if (listsByCategory())
        param.cate_id = m_categoryDM.id;
    // A page handed another category, or reloaded, meanwhile keeps to the newer load.
    RefreshList::loadItems(
        this, m_load, param, this, [this](const InformListResult &list) { setListDM(list); },
        [this] { handleLoadCompleted(); });
}

void MoreColListPage::setListDM(const InformListResult &listDM) {
    m_listDM = listDM;
    // Without a table the list is only kept.
    if (m_recentView)
        m_recentView->reloadData();
}

void MoreColListPage::handleLoadCompleted() {
    RefreshList::endRefreshing(m_recentView);
}

// Loads the list again instead of taking the row out here, so the rows keep to what the service
// returns.
void MoreColListPage::reloadAfterRemoval() {
    if (m_recentView)
        ListReload::restart(m_recentView->refreshHeader(), [this] { loadData(); });
}

void MoreColListPage::setCategoryDM(const InformCategoryDM &categoryDM) {
    // Compared before the overwrite below, which would make the two ids equal.
    const bool changed = categoryDM.id != m_categoryDM.id;
    m_categoryDM = categoryDM;
    // Before the table exists, storing the category is enough, as the first load reads it. The
    // same id again keeps the rows: going from category 3 to 3 loads nothing, from 3 to 5 empties
    // the table and loads.
    if (!changed || !isViewLoaded() || !m_recentView)
        return;
    // The former category's rows go at once; the new ones come with the reply.
    m_listDM.reset();
    m_recentView->reloadData();
    ListReload::restart(m_recentView->refreshHeader(), [this] { loadData(); });
}

QColor MoreColListPage::rowBackground() const {
    return Theme::paleGrey();
}

ui::ViewController *MoreColListPage::detailFor(const InformListDM &item) {
    auto *detail = new ExhRegDetailsController;
    detail->setListDM(item);
    return detail;
}

int MoreColListPage::numberOfRows(ui::TableView *, int) {
    // No rows before the first reply or after a change of category has dropped the list.
    return m_listDM ? int(m_listDM->list.size()) : 0;
}

ui::TableViewCell *MoreColListPage::cellForRow(ui::TableView *table, const ui::IndexPath &ip) {
    // Used without a null check, so registerRow has to register its class under rowIdentifier().
    ui::TableViewCell *row = table->dequeueReusableCell(rowIdentifier());
    row->setBackgroundColor(rowBackground());
    row->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    // An index past the end of the list leaves the row unfilled, but the table still gets a row.
    if (const InformListDM *item =
            m_listDM ? ArrayGuard::objectAtIndex(m_listDM->list, ip.row) : nullptr)
        fillRow(row, *item);
    return row;
}

double MoreColListPage::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return rowHeight();
}

void MoreColListPage::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    const InformListDM *item =
        m_listDM ? ArrayGuard::objectAtIndex(m_listDM->list, ip.row) : nullptr;
    if (!item)
        return;
    // A null from detailFor means that the row opens nothing.
    if (ui::ViewController *detail = detailFor(*item))
        TopScreenPush::push(detail);
}
