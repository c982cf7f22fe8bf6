/*
 * Asks for the cards of one category and shows them in a paged collection view that scrolls
 * sideways. viewDidLoad() builds the collection view and then sends the request with the
 * category's id. The answer lands in m_expendDM, from which the item callbacks fill cells and open
 * details.
 */
#include "card/paging/CardConController.h"

#include "app/content/InformExpendParam.h"
#include "card/CardDetailController.h"
#include "card/paging/CardCell.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "kit/widgets/HomeBannerFolwLayout.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/CollectionView.h"

namespace {
constexpr qreal kColumnSpacing = 60;
// top, left, bottom, right = 15, 60, 50, 60
const QMarginsF kEdgeInsets(60, 15, 60, 50);
const QString kCardsPath = QStringLiteral("information/expense-api/index");
} // namespace

void CardConController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::transparent);
    // Built before the request, since the answer reloads m_vCollection.
    createUI();
    loadData();
}

void CardConController::createUI() {
    // The layout is configured before the move below, which hands it to the collection view and
    // leaves this pointer null.
    auto layout = std::make_unique<HomeBannerFolwLayout>(1, 1);
    layout->setColumnSpacing(kColumnSpacing, 0, kEdgeInsets);
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::Horizontal);
    m_vCollection = new ui::CollectionView(std::move(layout), view());
    m_vCollection->setObjectName(QStringLiteral("cardStrip"));
    m_vCollection->setGeometry(0, 0, ui::Screen::kWidth, view()->height());
    m_vCollection->setBackgroundColor(Qt::transparent);
    m_vCollection->setShowsHorizontalScrollIndicator(false);
    m_vCollection->setShowsVerticalScrollIndicator(false);
    m_vCollection->setPagingEnabled(true);
    m_vCollection->setBounces(true);
    m_vCollection->setDataSource(this);
    m_vCollection->setDelegate(this);
    m_vCollection->registerClass<CardCell>(kCellIdentifier);
    ui::AnchorLayout::make(m_vCollection,
                           [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });
}

void CardConController::loadData(bool) {
    InformExpendParam param;
    // The category is what narrows this request; the lists of held cards send collect and is_over
    // to the same path instead.
    param.cate_id = m_categoryCardDM.id;
    SessionRequest::postWithParam<InformExpendResponse>(
        param, kCardsPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformExpendResponse> &response) {
            // A failure leaves the cards already shown in place.
            if (!ResponseToast::handle(view(), error, response))
                return;
            m_expendDM = response->data;
            m_vCollection->reloadData();
        },
        this);
}

// Here view is the collection view passed in, and it hides the controller's view() method. The
// cell may have shown another card before, so setExpendDM() rewrites its texts, picture, button
// and touch state.
ui::CollectionViewCell *CardConController::cellForItem(ui::CollectionView *view,
                                                       const ui::IndexPath &ip) {
    auto *cell = static_cast<CardCell *>(view->dequeueReusableCell(kCellIdentifier, ip));
    cell->setBackgroundColor(Qt::transparent);
    if (const InformExpendDM *card = ArrayGuard::objectAtIndex(m_expendDM.list, ip.row))
        cell->setExpendDM(*card);
    return cell;
}

// The row is checked against the current list, and one outside it opens nothing.
void CardConController::didSelectItem(ui::CollectionView *, const ui::IndexPath &ip) {
    if (const InformExpendDM *card = ArrayGuard::objectAtIndex(m_expendDM.list, ip.row))
        CardDetailController::open(*card, CardDetailController::kOwnCardMode);
}
