/*
 * Fills the cell with an inner table and keeps one copy of the result behind it. A new result
 * replaces that copy and reloads the table, which then asks back for the row count and the cells,
 * so drawing and taps read the same list.
 */
#include "home/HomeLikeCell.h"

#include "app/shell/TopScreenPush.h"
#include "exhibition/ExhRecDetailsController.h"
#include "exhibition/ExhRegDetailsController.h"
#include "home/HomeLikeOptionCell.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"

namespace {
const QString kOptionCellId = QStringLiteral("HomeLikeOptionCell");
const QString kArticleSlot = QStringLiteral("1");
} // namespace

HomeLikeCell::HomeLikeCell(QWidget *parent)
    : HomeSectionCell(parent) {
    createUI();
}

void HomeLikeCell::createUI() {
    setSelectionStyle(SelectionStyle::None);
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, contentView());
    m_tableView->setObjectName(QStringLiteral("homeLikeTable"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setScrollEnabled(false);
    // HomeMainView sizes this section as 125 points times the item count, so 4 items get 500
    // points. The two heights have to stay equal: with scrolling off, taller rows here would push
    // the last items out of reach.
    m_tableView->setRowHeight(kRowHeight);
    m_tableView->registerClass<HomeLikeOptionCell>(kOptionCellId);
    ui::AnchorLayout::make(m_tableView,
                           [this](ui::ConstraintMaker &m) { m.edges().equalTo(contentView()); });
}

void HomeLikeCell::setHomeLikeDM(const HomelikeResult &dm) {
    m_homeLikeDM = dm;
    m_tableView->reloadData();
}

int HomeLikeCell::numberOfRows(ui::TableView *, int) {
    return int(m_homeLikeDM.list.size());
}

ui::TableViewCell *HomeLikeCell::cellForRow(ui::TableView *table, const ui::IndexPath &indexPath) {
    auto *cell = static_cast<HomeLikeOptionCell *>(table->dequeueReusableCell(kOptionCellId));
    cell->setSelectionStyle(SelectionStyle::None);
    // A row outside the list leaves the dequeued cell with whatever it held before.
    if (const HomeLikeDM *item = ArrayGuard::objectAtIndex(m_homeLikeDM.list, indexPath.row))
        cell->setHomeLikeDM(*item);
    return cell;
}

void HomeLikeCell::didSelectRow(ui::TableView *, const ui::IndexPath &indexPath) {
    const HomeLikeDM *item = ArrayGuard::objectAtIndex(m_homeLikeDM.list, indexPath.row);
    if (!item)
        return;
    // A copy, so listDM() still gives the last tapped item after a new result has replaced the
    // list.
    m_listDM = *item;
    // Any value other than "1", an empty one included, opens the exhibition detail.
    if (m_listDM.seat_id == kArticleSlot) {
        auto *article = new ExhRegDetailsController;
        article->setListDM(m_listDM.detailItem());
        TopScreenPush::push(article);
    } else {
        auto *exhibition = new ExhRecDetailsController;
        exhibition->setListDM(m_listDM.detailItem());
        TopScreenPush::push(exhibition);
    }
}
