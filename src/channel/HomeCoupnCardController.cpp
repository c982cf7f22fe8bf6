/*
 * Shows the offers of one content slot in a plain table, with a single request made when the view
 * loads. ChannelFirstList builds the table, sends the request, looks up rows and opens the detail,
 * while this class keeps the result in m_listDM and answers the table from it.
 */
#include "channel/HomeCoupnCardController.h"

#include "channel/ChannelFirstList.h"
#include "channel/HomeOfferDetailsController.h"
#include "channel/OfferCell.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"

namespace {
constexpr qint64 kPhoneCardSeat = 7;
const QString kCellIdentifier = QStringLiteral("OfferCell");
} // namespace

HomeCoupnCardController::HomeCoupnCardController(QObject *parent)
    : BaseViewController(parent) {}

HomeCoupnCardController::~HomeCoupnCardController() = default;

void HomeCoupnCardController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The table has to exist before the request, because setListDM reloads it without a null
    // check.
    setupView();
    getData();
}

void HomeCoupnCardController::setupView() {
    ui::View *root = view();
    m_tableView = ChannelFirstList::makeTable(root, this, this);
    m_tableView->registerClass<OfferCell>(kCellIdentifier);
    ui::AnchorLayout::make(m_tableView,
                           [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
}

void HomeCoupnCardController::getData() {
    InformListParam param;
    // Only the slot is set; cate_id keeps its default, so the request names no category.
    param.seat_id = kPhoneCardSeat;
    // Only a success handler is passed, so this class does nothing of its own on failure.
    ChannelFirstList::request(param, this,
                              [this](const InformListResult &list) { setListDM(list); });
}

void HomeCoupnCardController::setListDM(const InformListResult &listDM) {
    m_listDM = listDM;
    m_tableView->reloadData();
}

int HomeCoupnCardController::numberOfRows(ui::TableView *, int) {
    // The optional stays empty until the first answer, which gives 0 rows just as an empty list
    // does.
    return m_listDM ? int(m_listDM->list.size()) : 0;
}

ui::TableViewCell *HomeCoupnCardController::cellForRow(ui::TableView *table,
                                                       const ui::IndexPath &ip) {
    // The unchecked cast relies on setupView having registered OfferCell under this same
    // identifier.
    auto *cell = static_cast<OfferCell *>(table->dequeueReusableCell(kCellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (const InformListDM *item = ChannelFirstList::itemAt(m_listDM, ip.row))
        cell->setListDM(*item);
    return cell;
}

double HomeCoupnCardController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return OfferCell::kHeight;
}

void HomeCoupnCardController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    ChannelFirstList::pushDetail<HomeOfferDetailsController>(m_listDM, ip.row);
}
