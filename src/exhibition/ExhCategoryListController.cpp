/*
 * Runs the table of one category: it requests the items, keeps the answer and serves the rows from
 * it, while a subclass supplies the row class, the colour and the detail screen. viewDidLoad
 * builds the table and starts a refresh, with loadData as the table's load callback. An answer
 * passes through setListDM, which reloads the table, and handleLoadCompleted ends the refresh. Row
 * count, row contents and taps all read m_listDM, so they agree with each other after each reload.
 */
#include "exhibition/ExhCategoryListController.h"

#include "app/components/ListReload.h"
#include "app/components/RefreshList.h"
#include "app/shell/TopScreenPush.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/scrolling/RefreshHeader.h"

namespace {

constexpr qint64 kExhibitionSeat = 4;
constexpr double kRowHeight = 135;

} // namespace

ExhCategoryListController::ExhCategoryListController(QObject *parent)
    : BaseViewController(parent) {}

ExhCategoryListController::~ExhCategoryListController() = default;

void ExhCategoryListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void ExhCategoryListController::createUI() {
    m_tableView = RefreshList::over(view(), this, this, this, listColor(), [this] { loadData(); });
    m_tableView->setObjectName(QStringLiteral("categoryList"));
    // Has to come before the first row is asked for: cellForRow dequeues by this identifier and
    // uses the cell without a null test.
    registerCell(m_tableView);
    m_tableView->refreshHeader()->beginRefreshing();
}

// Before the table exists the category is only stored, and the refresh started by createUI loads
// it. The same id with other fields replaces the stored category but loads nothing.
void ExhCategoryListController::setCategoryDM(const InformCategoryDM &categoryDM) {
    // Compared before the assignment below, after which the two ids would be equal.
    const bool changed = categoryDM.id != m_categoryDM.id;
    m_categoryDM = categoryDM;
    if (!changed || !m_tableView)
        return;
    setListDM(InformListResult{});
    ListReload::restart(m_tableView->refreshHeader(), [this] { loadData(); });
}

void ExhCategoryListController::setListDM(const InformListResult &listDM) {
    m_listDM = listDM;
    // The list may be set before the view is built; the rows are then read from m_listDM once the
    // table asks.
    if (m_tableView)
        m_tableView->reloadData();
}

void ExhCategoryListController::loadData(bool) {
    InformListParam param;
    param.seat_id = kExhibitionSeat;
    param.collect = 0;
    param.cate_id = m_categoryDM.id;
    // The answer is not tied to the page's lifetime: a page closed meanwhile just drops it.
    RefreshList::loadItems(
        this, m_load, param, nullptr, [this](const InformListResult &list) { setListDM(list); },
        [this] { handleLoadCompleted(); });
}

void ExhCategoryListController::handleLoadCompleted() {
    RefreshList::endRefreshing(m_tableView);
}

int ExhCategoryListController::numberOfRows(ui::TableView *, int) {
    return int(m_listDM.list.size());
}

ui::TableViewCell *ExhCategoryListController::cellForRow(ui::TableView *table,
                                                         const ui::IndexPath &ip) {
    ui::TableViewCell *cell = table->dequeueReusableCell(cellIdentifier());
    cell->setBackgroundColor(listColor());
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    // An index for which the guard returns null leaves the cell unfilled instead of reading
    // outside the list. didSelectRow relies on the same test.
    if (const InformListDM *item = ArrayGuard::objectAtIndex(m_listDM.list, ip.row))
        fillCell(cell, *item);
    return cell;
}

double ExhCategoryListController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

void ExhCategoryListController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    if (const InformListDM *item = ArrayGuard::objectAtIndex(m_listDM.list, ip.row))
        TopScreenPush::push(detailFor(*item));
}
