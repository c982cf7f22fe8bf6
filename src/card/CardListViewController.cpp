/*
 * Loads the cards of one category and shows them as a sideways scrolling strip, opening a card's
 * detail screen on a tap. Handing in a category starts the request, while viewDidLoad() only
 * builds the view, so the reply and the collection view may come in either order. Both meet in
 * m_listData: the reply fills it and reloads the strip if there is one, and the data source and
 * tap methods read it by row.
 */
#include "card/CardListViewController.h"

#include "app/content/InformExpendParam.h"
#include "app/shell/AppRegistry.h"
#include "card/CardDetailController.h"
#include "card/CardListCell.h"
#include "card/CardListController.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewFlowLayout.h"

namespace {
constexpr qint64 kPageSize = 20;
const QSizeF kItemSize(260, 420);
// With one card per column, cards start 260 + 15 = 275 apart after the inset: card 0 at 60, card 2
// at 60 + 2 × 275 = 610.
constexpr qreal kSideInset = 60;
constexpr qreal kSpacing = 15;
const QString kCardsPath = QStringLiteral("information/expense-api/index");
} // namespace

void CardListViewController::setDmCategory(const InformCategoryDM &dmCategory) {
    m_dmCategory = dmCategory;
    loadData();
}

void CardListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void CardListViewController::createUI() {
    view()->setBackgroundColor(Qt::transparent);
    auto layout = std::make_unique<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::Horizontal);
    layout->setItemSize(kItemSize);
    layout->setSectionInset(QMarginsF(kSideInset, 0, kSideInset, 0));
    layout->setMinimumInteritemSpacing(kSpacing);
    layout->setMinimumLineSpacing(kSpacing);
    m_vCollection = new ui::CollectionView(std::move(layout), view());
    m_vCollection->setObjectName(QStringLiteral("cardStrip"));
    m_vCollection->registerClass<CardListCell>(kCellIdentifier);
    m_vCollection->setShowsVerticalScrollIndicator(false);
    m_vCollection->setBackgroundColor(Qt::transparent);
    m_vCollection->setAlwaysBounceHorizontal(true);
    m_vCollection->setDataSource(this);
    m_vCollection->setDelegate(this);
    ui::AnchorLayout::make(m_vCollection,
                           [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });
}

void CardListViewController::loadData(bool) {
    InformExpendParam param;
    param.cate_id = m_dmCategory.id;
    param.is_over = 0;
    param.pages = kPageSize;
    // Each load takes a new ticket, so when category B follows A before A's reply, A's ticket no
    // longer settles and its cards are dropped.
    const LatestLoad::Ticket ticket = m_load.next();
    SessionRequest::postWithParam<InformExpendResponse>(
        param, kCardsPath,
        [this, ticket](const std::optional<QZError> &error,
                       const std::optional<InformExpendResponse> &response) {
            // A reused page may have been handed another category since.
            if (!m_load.settle(ticket))
                return;
            // The category may be set before the view is loaded; the toast then gets a null host
            // instead of a call to view().
            if (!ResponseToast::handle(isViewLoaded() ? view() : nullptr, error, response))
                return;
            // Without a collection view yet the list waits here until the strip is built and asks
            // numberOfItems().
            m_listData = response->data.list;
            if (m_vCollection)
                m_vCollection->reloadData();
        },
        this);
}

ui::CollectionViewCell *CardListViewController::cellForItem(ui::CollectionView *view,
                                                            const ui::IndexPath &ip) {
    // The cast relies on createUI() having registered CardListCell under this identifier.
    auto *cell = static_cast<CardListCell *>(view->dequeueReusableCell(kCellIdentifier, ip));
    if (const InformExpendDM *card = ArrayGuard::objectAtIndex(m_listData, ip.row))
        cell->setDmDetail(*card);
    // The background follows the row, not the card, so it is set even when the row has no card.
    cell->imgvBG()->setImage(ui::Image::named(CardListController::couponImageName(ip.row)));
    return cell;
}

void CardListViewController::didSelectItem(ui::CollectionView *, const ui::IndexPath &ip) {
    if (const InformExpendDM *card = ArrayGuard::objectAtIndex(m_listData, ip.row))
        CardDetailController::open(*card, AppRegistry::kCardBrowsingMode);
}
