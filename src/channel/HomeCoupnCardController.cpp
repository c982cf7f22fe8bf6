#include "channel/HomeCoupnCardController.h"

#include "app/content/InformListParam.h"
#include "app/shell/TopScreenPush.h"
#include "channel/HomeOfferDetailsController.h"
#include "channel/OfferCell.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/TableView.h"

namespace {
constexpr qint64 kPhoneCardSeat = 7;
constexpr qreal kRowHeight = 120;
const QString kCellIdentifier = QStringLiteral("OfferCell");
const QString kListPath = QStringLiteral("information/information-api/index");
} // namespace

HomeCoupnCardController::HomeCoupnCardController(QObject *parent)
    : BaseViewController(parent) {}

HomeCoupnCardController::~HomeCoupnCardController() = default;

void HomeCoupnCardController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupView();
    getData();
}

void HomeCoupnCardController::setupView() {
    ui::View *root = view();
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->registerClass<OfferCell>(kCellIdentifier);
    ui::AnchorLayout::make(m_tableView,
                           [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
}

void HomeCoupnCardController::getData() {
    InformListParam param;
    param.seat_id = kPhoneCardSeat;
    SessionRequest::postWithParam<InformListResponse>(
        param, kListPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformListResponse> &response) {
            if (ResponseToast::handle(view(), error, response))
                setListDM(response->data);
        },
        this);
}

void HomeCoupnCardController::setListDM(const InformListResult &listDM) {
    m_listDM = listDM;
    m_tableView->reloadData();
}

int HomeCoupnCardController::numberOfRows(ui::TableView *, int) {
    return m_listDM ? int(m_listDM->list.size()) : 0;
}

ui::TableViewCell *HomeCoupnCardController::cellForRow(ui::TableView *table,
                                                       const ui::IndexPath &ip) {
    auto *cell = static_cast<OfferCell *>(table->dequeueReusableCell(kCellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (const InformListDM *item =
            m_listDM ? ArrayGuard::objectAtIndex(m_listDM->list, ip.row) : nullptr)
        cell->setListDM(*item);
    return cell;
}

double HomeCoupnCardController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

void HomeCoupnCardController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    const InformListDM *item =
        m_listDM ? ArrayGuard::objectAtIndex(m_listDM->list, ip.row) : nullptr;
    if (!item)
        return;
    auto *detail = new HomeOfferDetailsController;
    detail->setListDM(*item);
    TopScreenPush::push(detail);
}
