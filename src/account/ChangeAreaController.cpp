/*
 * Fills the controller's view with a grouped table, sets its row height and section index colours,
 * and gives it a localized pull-to-refresh header. The table is a child of the root view and is
 * kept in m_tableView, which stays null until createUI has run.
 */
#include "account/ChangeAreaController.h"

#include "app/shell/LocalizedRefreshHeader.h"
#include "kit/ui/Theme.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Color.h"

namespace {
const QColor kIndexColor = ui::Color::rgb(255, 129, 87);
} // namespace

void ChangeAreaController::createUI() {
    ui::View *root = view();
    m_tableView = new ui::TableView(ui::TableView::Style::Grouped, root);
    m_tableView->setObjectName(QStringLiteral("areaTable"));
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setRowHeight(kRowHeight);
    m_tableView->setBackgroundColor(Theme::paleGrey());
    m_tableView->setSectionIndexColor(kIndexColor);
    m_tableView->setSectionIndexBackgroundColor(Qt::transparent);
    m_tableView->registerClass<ui::TableViewCell>(kCellId);
    root->addSubview(m_tableView);
    ui::AnchorLayout::make(m_tableView,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });

    ui::RefreshHeader *header = LocalizedRefreshHeader::make([] {});
    m_tableView->setRefreshHeader(header);
    // The header is attached to the table before it starts; its action is an empty lambda, so the
    // start fetches no rows.
    header->beginRefreshing();
}
