/*
 * Shows one category of phone cards as a table of fixed-height rows and opens the detail of a
 * tapped item. Setting a category starts a load through the paged list base class, which also
 * supplies listData for the cells and taps. The table is built once in viewDidLoad and then handed
 * to the base class.
 */
#include "channel/HomePhoneCardController.h"

#include "app/components/HomePhoneCardCell.h"
#include "app/shell/TopScreenPush.h"
#include "channel/ChannelFirstList.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"

namespace {
constexpr qint64 kPhoneCardSeat = 7;
constexpr qreal kRowHeight = 120;
const QString kCellIdentifier = QStringLiteral("HomePhoneCardCell");
} // namespace

// The rows are shown when a load completes, also after a failed one.
HomePhoneCardController::HomePhoneCardController(QObject *parent)
    : ChannelPagedListPage({kPhoneCardSeat, Reload::WhenLoadCompletes}, parent) {}

HomePhoneCardController::~HomePhoneCardController() = default;

void HomePhoneCardController::viewDidLoad() {
    ChannelPagedListPage::viewDidLoad();
    setupView();
}

void HomePhoneCardController::setupView() {
    ui::View *root = view();
    ui::TableView *table = ChannelFirstList::makeTable(root, this, this);
    // Registered before the table is attached, since cellForRow asks for cells by this identifier.
    table->registerClass<HomePhoneCardCell>(kCellIdentifier);
    ui::AnchorLayout::make(table, [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
    attachTable(table);
}

void HomePhoneCardController::setDmCategory(const InformCategoryDM &dmCategory) {
    // The category goes in before the load starts, so that the load is made for the new one.
    setListCategory(dmCategory);
    loadListData(true);
}

ui::TableViewCell *HomePhoneCardController::cellForRow(ui::TableView *table,
                                                       const ui::IndexPath &ip) {
    // The cast relies on setupView having registered HomePhoneCardCell under this identifier.
    auto *cell = static_cast<HomePhoneCardCell *>(table->dequeueReusableCell(kCellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    // Without an item for the row, the cell is returned as it was dequeued.
    if (const InformListDM *item = ArrayGuard::objectAtIndex(listData(), ip.row))
        cell->setListDM(*item);
    return cell;
}

double HomePhoneCardController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

// The page lives inside its channel's paged menu: the detail goes onto the top screen's stack.
void HomePhoneCardController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    const InformListDM *item = ArrayGuard::objectAtIndex(listData(), ip.row);
    if (!item)
        return;
    auto *detail = new ExhRegDetailsController;
    // The detail controller receives its item before it is pushed.
    detail->setListDM(*item);
    TopScreenPush::push(detail);
}
