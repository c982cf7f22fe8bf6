/*
 * Turns a list of sections into the answers a table asks for, and its taps and scrolling into
 * calls on the items and on an outside delegate. setData stores the list, registers the cell
 * classes the items bring and reloads; from then on the callbacks look everything up in m_data by
 * section and row number. A null section or a number out of range yields an empty answer instead
 * of a crash. Taps work on an item held locally, since a row's block may change the table under
 * it.
 */
#include "kit/ui/QZTableView.h"

#include "kit/ui/QZTableCustomItem.h"
#include "kit/ui/QZTableViewCell.h"
#include "kit/ui/QZTableViewDelegate.h"
#include "platform/ui/screens/NavigationController.h"

#include <limits>
#include <typeinfo>

namespace {

constexpr qreal kEstimatedRowHeight = 45;
const QString kCellIdentifier = QStringLiteral("QZTableViewCell");

// Exactly a custom item (not a derived kind) that asks for its own cell class.
const QZTableCustomItem *ownCellItem(const QZTableCellItem *item) {
    // The null test comes first because typeid on a dereferenced null pointer throws. typeid gives
    // the dynamic type, so a class derived from QZTableCustomItem fails the match and gets the
    // generic cell, even with isCustom set.
    if (!item || typeid(*item) != typeid(QZTableCustomItem))
        return nullptr;
    const auto *custom = static_cast<const QZTableCustomItem *>(item);
    return custom->isCustom ? custom : nullptr;
}

} // namespace

QZTableView::QZTableView(QWidget *parent)
    : ui::TableView(Style::Grouped, parent) {
    // cellForRow casts what it dequeues under this identifier to QZTableViewCell unchecked, so the
    // class registered here must stay that one or derive from it.
    registerClass<QZTableViewCell>(kCellIdentifier);
    // The table's own lines are off because each cell draws its line from the item's cfgSeparator.
    setSeparatorStyle(SeparatorStyle::None);
    setEstimatedRowHeight(kEstimatedRowHeight);
    setSectionHeaderHeight(0);
    setSectionFooterHeight(0);
    setDataSource(this);
    setDelegate(this);
}

// The data source and delegate bases are destroyed before ui::TableView, so both pointers are
// cleared while the overrides still exist.
QZTableView::~QZTableView() {
    setDelegate(nullptr);
    setDataSource(nullptr);
}

// Only the list is copied; sections and items stay shared with the caller. An item added to a
// section later shows up in the callbacks, but its cell class is registered only by another
// setData.
void QZTableView::setData(const SectionList &data) {
    m_data = data;
    for (const auto &section : std::as_const(m_data)) {
        if (!section)
            continue;
        for (const auto &item : std::as_const(section->cellItems)) {
            const QZTableCustomItem *custom = ownCellItem(item.get());
            if (custom && custom->cellClass && !custom->identifier.isEmpty())
                registerClass(custom->identifier, custom->cellClass);
        }
    }
    reloadData();
}

// Sections and items are found by pointer, not content: an equal copy is not found, and an item
// listed twice reloads only its first row. The second item of the third section gives IndexPath{2,
// 1}.
void QZTableView::reloadDataWithSection(const std::shared_ptr<QZTableSection> &section,
                                        const std::shared_ptr<QZTableCellItem> &item) {
    if (!section)
        return;
    const int s = int(m_data.indexOf(section));
    if (s < 0)
        return;
    if (!item) {
        reloadSections({s});
        return;
    }
    const int row = int(section->cellItems.indexOf(item));
    if (row >= 0)
        reloadRows({ui::IndexPath{s, row}});
}

// Climbs from the table's parent, so with nested navigation controllers the innermost one wins.
ui::NavigationController *QZTableView::navigationController() const {
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *nav = qobject_cast<ui::NavigationController *>(ui::ViewController::ofView(w)))
            return nav;
    }
    return nullptr;
}

// QList::value returns a null pointer for an index out of range, so callers need just one null
// test.
std::shared_ptr<QZTableCellItem> QZTableView::itemAt(const ui::IndexPath &ip) const {
    const auto section = m_data.value(ip.section);
    return section ? section->cellItems.value(ip.row) : nullptr;
}

int QZTableView::numberOfSections(ui::TableView *) {
    return int(m_data.size());
}

int QZTableView::numberOfRows(ui::TableView *, int section) {
    const auto s = m_data.value(section);
    return s ? int(s->cellItems.size()) : 0;
}

ui::TableViewCell *QZTableView::cellForRow(ui::TableView *, const ui::IndexPath &ip) {
    const auto item = itemAt(ip);
    if (const QZTableCustomItem *custom = ownCellItem(item.get())) {
        ui::TableViewCell *cell = dequeueReusableCell(custom->identifier);
        // cellCustom runs each time the row is asked for, so it must also reset whatever a reused
        // cell kept from another row.
        if (cell && custom->cellCustom)
            custom->cellCustom(cell);
        return cell;
    }
    auto *cell = static_cast<QZTableViewCell *>(dequeueReusableCell(kCellIdentifier));
    cell->setCellItem(item);
    return cell;
}

QString QZTableView::titleForHeader(ui::TableView *, int section) {
    const auto s = m_data.value(section);
    return s ? s->header : QString();
}

QString QZTableView::titleForFooter(ui::TableView *, int section) {
    const auto s = m_data.value(section);
    return s ? s->footer : QString();
}

double QZTableView::heightForRow(ui::TableView *, const ui::IndexPath &ip) {
    const auto item = itemAt(ip);
    return item ? item->cellHeight : 0;
}

// A stored 0 gives about 2.2e-308 for section 0 but plain 0 for section 1; a stored 30 is returned
// as it is for either.
double QZTableView::heightForHeader(ui::TableView *, int section) {
    const auto s = m_data.value(section);
    const double h = s ? s->headerHeight : 0;
    // No gap above the first section: a stored 0 is answered as the least positive height.
    if (section == 0 && h == 0)
        return std::numeric_limits<double>::min();
    return h;
}

double QZTableView::heightForFooter(ui::TableView *, int section) {
    const auto s = m_data.value(section);
    return s ? s->footerHeight : 0;
}

QWidget *QZTableView::viewForHeader(ui::TableView *, int section) {
    const auto s = m_data.value(section);
    // The QPointer reads as null once the screen has deleted the view, so no dangling pointer
    // reaches the table.
    return s ? s->headerView.data() : nullptr;
}

QWidget *QZTableView::viewForFooter(ui::TableView *, int section) {
    const auto s = m_data.value(section);
    return s ? s->footerView.data() : nullptr;
}

void QZTableView::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    deselectRow(ip, true);
    // Held for the whole tap: the click block may replace the table's data.
    const std::shared_ptr<QZTableCellItem> item = itemAt(ip);
    if (!item)
        return;
    // cellClick may delete the table itself; self is tested before any member is used again.
    QPointer<QZTableView> self(this);
    if (item->cellClick)
        item->cellClick();
    if (!self || !item->targetVC)
        return;
    ui::NavigationController *nav = navigationController();
    if (!nav)
        return; // nothing to push onto; no screen is made
    ui::ViewController *vc = item->targetVC();
    if (!vc)
        return;
    // Replaces a title the targetVC function may have set. It is the plain text, so attString has
    // no part in it.
    vc->setTitle(item->cfgTitle.text);
    nav->pushViewController(vc, true);
}

void QZTableView::scrollViewDidScroll(ui::ScrollView *sv) {
    if (m_delegatePK)
        m_delegatePK->scrollViewDidScroll(sv);
}

void QZTableView::scrollViewDidZoom(ui::ScrollView *sv) {
    if (m_delegatePK)
        m_delegatePK->scrollViewDidZoom(sv);
}

// Editing ends before the outside delegate hears of the drag, and also when there is none.
void QZTableView::scrollViewWillBeginDragging(ui::ScrollView *sv) {
    endEditing();
    if (m_delegatePK)
        m_delegatePK->scrollViewWillBeginDragging(sv);
}

void QZTableView::scrollViewDidEndDragging(ui::ScrollView *sv, bool decelerate) {
    if (m_delegatePK)
        m_delegatePK->scrollViewDidEndDragging(sv, decelerate);
}

void QZTableView::scrollViewWillBeginDecelerating(ui::ScrollView *sv) {
    if (m_delegatePK)
        m_delegatePK->scrollViewWillBeginDecelerating(sv);
}

void QZTableView::scrollViewDidEndDecelerating(ui::ScrollView *sv) {
    if (m_delegatePK)
        m_delegatePK->scrollViewDidEndDecelerating(sv);
}

void QZTableView::scrollViewDidEndScrollingAnimation(ui::ScrollView *sv) {
    if (m_delegatePK)
        m_delegatePK->scrollViewDidEndScrollingAnimation(sv);
}
