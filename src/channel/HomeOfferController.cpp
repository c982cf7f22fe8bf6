/*
 * Lays a header strip with two sort buttons over a table of offers and loads the offers when the
 * view loads. The first load and a tap on the recommend button both go through requestList, and a
 * successful answer reaches the table through setListDM. The two differ only in what happens on
 * failure. Rows, cells and the detail page are all served from m_listDM, which is empty until the
 * first answer.
 */
#include "channel/HomeOfferController.h"

#include "app/shell/LocalizedText.h"
#include "channel/ChannelFirstList.h"
#include "channel/HomeOfferDetailsController.h"
#include "channel/OfferCell.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {
constexpr qint64 kHireSeat = 6;
constexpr qreal kHeaderHeight = 53;
constexpr qreal kSortLeft = 30;
constexpr qreal kRecommendRight = 15;
constexpr qreal kImageTitleSpace = 5;
constexpr qreal kTableTop = 1;
const QColor kSortColor = ui::Color::rgb(72, 72, 72);
const QColor kRecommendColor = ui::Color::rgb(169, 169, 169);
const QString kCellIdentifier = QStringLiteral("OfferCell");
} // namespace

HomeOfferController::HomeOfferController(QObject *parent)
    : BaseViewController(parent) {}

HomeOfferController::~HomeOfferController() = default;

void HomeOfferController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The order matters: setupView anchors the table to m_vHeader, and the answer to getData
    // reloads the table without a null check.
    setupTopView();
    setupView();
    getData();
}

void HomeOfferController::setupTopView() {
    ui::View *root = view();
    m_vHeader = UIKitFactory::viewWithColor(Qt::white, root);
    m_vHeader->setObjectName(QStringLiteral("vHeader"));
    ui::AnchorLayout::make(m_vHeader, [root](ui::ConstraintMaker &m) {
        m.top().left().right().equalTo(root);
        m.height().equalTo(kHeaderHeight);
    });
    // This button gets a null target and an empty handler, so it acts as a label for the line.
    m_btnSort =
        UIKitFactory::buttonWithTitle(LocalizedText(QStringLiteral("排序")), kSortColor,
                                      Theme::regular(Theme::kBodyFontSize), nullptr, {}, m_vHeader);
    m_btnSort->setObjectName(QStringLiteral("btnSort"));
    ui::AnchorLayout::make(m_btnSort, [this](ui::ConstraintMaker &m) {
        m.left().equalTo(m_vHeader).offset(kSortLeft);
        m.centerY().equalTo(m_vHeader);
    });
    // The handler reads m_recommendSort when the button is tapped, not when the lambda is made, so
    // it sees the button that this very statement assigns.
    m_recommendSort = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("推荐排序")), kRecommendColor,
        Theme::regular(Theme::kDetailFontSize), this, [this] { actionRecommend(m_recommendSort); },
        m_vHeader);
    m_recommendSort->setObjectName(QStringLiteral("recommendSort"));
    m_recommendSort->setImage(ui::Image::named(QStringLiteral("home_tran_sort")));
    // The image stands right of the title, 5 apart.
    m_recommendSort->setImagePlacement(ui::Button::ImagePlacement::Right, kImageTitleSpace);
    ui::AnchorLayout::make(m_recommendSort, [root, this](ui::ConstraintMaker &m) {
        // Offsets count to the right, so the negative value places the button 15 inside the right
        // edge.
        m.right().equalTo(root).offset(-kRecommendRight);
        m.centerY().equalTo(ui::Anchor::centerY(m_btnSort));
    });
}

void HomeOfferController::setupView() {
    setTitle(LocalizedText(QStringLiteral("翻译聘请")));
    ui::View *root = view();
    root->setBackgroundColor(Theme::paleGrey());
    m_tableView = ChannelFirstList::makeTable(root, this, this);
    m_tableView->registerClass<OfferCell>(kCellIdentifier);
    ui::AnchorLayout::make(m_tableView, [root, this](ui::ConstraintMaker &m) {
        // With a header 53 high the table begins at 54, and the root's pale grey shows through the
        // gap of 1 as a dividing line.
        m.top().equalTo(ui::Anchor::bottom(m_vHeader)).offset(kTableTop);
        m.left().right().bottom().equalTo(root);
    });
}

void HomeOfferController::getData() {
    requestList(false);
}

// With reloadAlways the table reloads whatever the outcome: through setListDM on success, through
// onFailed otherwise. Without it a failure leaves the table untouched.
void HomeOfferController::requestList(bool reloadAlways) {
    InformListParam param;
    param.seat_id = kHireSeat;
    // Stays an empty function unless reloadAlways is set, and is passed on in that state too.
    std::function<void()> onFailed;
    if (reloadAlways)
        onFailed = [this] { m_tableView->reloadData(); };
    ChannelFirstList::request(
        param, this, [this](const InformListResult &list) { setListDM(list); },
        std::move(onFailed));
}

void HomeOfferController::setListDM(const InformListResult &listDM) {
    m_listDM = listDM;
    m_tableView->reloadData();
}

void HomeOfferController::actionRecommend(ui::Button *button) {
    // The state flips at the tap, before any answer, and is not flipped back if the request fails.
    // It is not part of the request's parameters.
    button->setSelected(!button->isSelected());
    requestList(true);
}

int HomeOfferController::numberOfRows(ui::TableView *, int) {
    // Guards the time before the first answer, when the table may already ask for its rows.
    return m_listDM ? int(m_listDM->list.size()) : 0;
}

ui::TableViewCell *HomeOfferController::cellForRow(ui::TableView *table, const ui::IndexPath &ip) {
    // The cast is unchecked, so the class registered under kCellIdentifier in setupView must
    // remain OfferCell or derive from it.
    auto *cell = static_cast<OfferCell *>(table->dequeueReusableCell(kCellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    // itemAt may give null, in which case the cell is returned without being filled.
    if (const InformListDM *item = ChannelFirstList::itemAt(m_listDM, ip.row))
        cell->setListDM(*item);
    return cell;
}

double HomeOfferController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return OfferCell::kHeight;
}

void HomeOfferController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    // The detail is picked by row from the list held at the moment of the tap, so m_listDM must
    // match the rows on show; setListDM keeps them together by reloading at once.
    ChannelFirstList::pushDetail<HomeOfferDetailsController>(m_listDM, ip.row);
}
