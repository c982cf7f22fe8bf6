/*
 * Shows the items of one category in a two-column grid and opens the detail of a tapped one.
 * viewDidLoad builds the grid and then requests the list; the reply is stored in m_listDM and the
 * grid reloaded. The data source methods read that stored list, so the grid is empty until the
 * first reply arrives.
 */
#include "channel/HomeShowController.h"

#include "channel/ChannelFirstList.h"
#include "channel/ShowCell.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/ui/Theme.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewFlowLayout.h"
#include "platform/ui/views/Color.h"

namespace {
constexpr qint64 kChannelSeat = 1;
constexpr qreal kColumnGap = 25;
constexpr qreal kItemHeight = 170;
const QString kCellIdentifier = QStringLiteral("ShowCell");
} // namespace

HomeShowController::HomeShowController(QObject *parent)
    : BaseViewController(parent) {}

HomeShowController::~HomeShowController() = default;

void HomeShowController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Has to come before loadData, whose reply reloads m_vCollection.
    createUI();
    loadData();
}

void HomeShowController::createUI() {
    auto layout = std::make_unique<ui::CollectionViewFlowLayout>();
    // Two columns share what the side insets and the gap leave. On a screen 375 points wide with
    // insets of 15, each item would be (375 - 30 - 25) / 2 = 160 points wide.
    layout->setItemSize(
        QSizeF((ui::Screen::kWidth - 2 * Theme::kSideInset - kColumnGap) / 2, kItemHeight));
    layout->setMinimumInteritemSpacing(kColumnGap);
    layout->setMinimumLineSpacing(0);
    layout->setSectionInset(QMarginsF(Theme::kSideInset, 0, Theme::kSideInset, 0));
    ui::View *root = view();
    m_vCollection = new ui::CollectionView(std::move(layout), root);
    m_vCollection->setObjectName(QStringLiteral("vCollection"));
    m_vCollection->registerClass<ShowCell>(kCellIdentifier);
    m_vCollection->setBackgroundColor(Theme::paleGrey());
    m_vCollection->setShowsVerticalScrollIndicator(false);
    m_vCollection->setDataSource(this);
    m_vCollection->setDelegate(this);
    ui::AnchorLayout::make(m_vCollection,
                           [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
}

void HomeShowController::loadData(bool) {
    InformListParam param;
    // The category's id is read when the request is made, so a category set later does not affect
    // a request already sent.
    param.cate_id = m_categoryDM.id;
    param.seat_id = kChannelSeat;
    ChannelFirstList::request(param, this,
                              [this](const InformListResult &list) { setListDM(list); });
}

void HomeShowController::setListDM(const InformListResult &listDM) {
    // Stored before the reload, which asks numberOfItems and cellForItem for the new content.
    m_listDM = listDM;
    m_vCollection->reloadData();
}

int HomeShowController::numberOfItems(ui::CollectionView *, int) {
    // No list yet counts as zero items.
    return m_listDM ? int(m_listDM->list.size()) : 0;
}

ui::CollectionViewCell *HomeShowController::cellForItem(ui::CollectionView *view,
                                                        const ui::IndexPath &ip) {
    auto *cell = static_cast<ShowCell *>(view->dequeueReusableCell(kCellIdentifier, ip));
    cell->setBackgroundColor(Theme::paleGrey());
    // An index without an item leaves the cell's content as dequeued.
    if (const InformListDM *item = ChannelFirstList::itemAt(m_listDM, ip.row))
        cell->setListDM(*item);
    return cell;
}

void HomeShowController::didSelectItem(ui::CollectionView *, const ui::IndexPath &ip) {
    ChannelFirstList::pushDetail<ExhRegDetailsController>(m_listDM, ip.row);
}
