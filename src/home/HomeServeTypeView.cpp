/*
 * Shows a list of categories as a grid and reports the one tapped. The view is data source and
 * delegate of its own collection view: setListData stores the list and reloads, numberOfItems and
 * cellForItem answer from that list, and didSelectItem looks the tapped row up in it for the
 * callback. Picking a category does not hide the overlay, so the callback has to do that if it is
 * wanted.
 */
#include "home/HomeServeTypeView.h"

#include "app/shell/LocalizedText.h"
#include "home/HomeServeTypeCell.h"
#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewFlowLayout.h"
#include "platform/ui/views/Button.h"

namespace {

// Fixed, however many categories there are. Two rows need 20 + 2 * 105 + 15 = 245 and fit; three
// need 350, so the grid scrolls by 20.
constexpr int kGridHeight = 330;
constexpr int kColumns = 3;
constexpr int kItemHeight = 105;
const QMarginsF kSectionInset(Theme::kSideInset, 20, Theme::kSideInset,
                              15); // left, top, right, bottom
// The smallest positive spacing: in effect none, so a line holds exactly three items.
constexpr qreal kSpacing = 1e-6;
constexpr qreal kMaskAlpha = 0.5;
const QString kCellIdentifier = QStringLiteral("HomeServeTypeCell");

} // namespace

HomeServeTypeView::HomeServeTypeView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

void HomeServeTypeView::createUI() {
    auto layout = std::make_unique<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::Vertical);
    layout->setSectionInset(kSectionInset);
    layout->setItemSize(
        QSizeF((ui::Screen::kWidth - 2 * Theme::kSideInset) / kColumns, kItemHeight));
    layout->setMinimumLineSpacing(kSpacing);
    layout->setMinimumInteritemSpacing(kSpacing);
    // The layout is moved away here, so its settings have to be made before this line.
    m_vCollection = new ui::CollectionView(std::move(layout), this);
    m_vCollection->setObjectName(QStringLiteral("vCollection"));
    m_vCollection->setBackgroundColor(Qt::white);
    m_vCollection->setAlwaysBounceVertical(true);
    m_vCollection->setShowsVerticalScrollIndicator(false);
    m_vCollection->registerClass<HomeServeTypeCell>(kCellIdentifier);
    m_vCollection->setDataSource(this);
    m_vCollection->setDelegate(this);
    addSubview(m_vCollection);

    m_mask = new ui::Button(this);
    m_mask->setObjectName(QStringLiteral("serveTypeMask"));
    m_mask->setAccessibleName(LocalizedText(QStringLiteral("关闭")));
    // A copy of the theme colour, so the alpha change stays local to the mask.
    QColor mask = Theme::darkTitle();
    mask.setAlphaF(kMaskAlpha);
    m_mask->setBackgroundColor(mask);
    connect(m_mask, &ui::Button::clicked, this, &HomeServeTypeView::actionHide);
    addSubview(m_mask);

    ui::AnchorLayout::make(m_vCollection, [this](ui::ConstraintMaker &make) {
        make.top().left().right().equalTo(this);
        make.height().equalTo(kGridHeight);
    });
    ui::AnchorLayout::make(m_mask, [this](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(this);
        make.top().equalTo(ui::Anchor::bottom(m_vCollection));
    });
}

void HomeServeTypeView::setListData(const QList<InformCategoryDM> &listData) {
    m_listData = listData;
    m_vCollection->reloadData();
}

// List and callback are kept, so showing the view again brings back the same grid.
void HomeServeTypeView::actionHide() {
    setHidden(true);
}

int HomeServeTypeView::numberOfItems(ui::CollectionView *, int) {
    return int(m_listData.size());
}

ui::CollectionViewCell *HomeServeTypeView::cellForItem(ui::CollectionView *view,
                                                       const ui::IndexPath &ip) {
    auto *cell = static_cast<HomeServeTypeCell *>(view->dequeueReusableCell(kCellIdentifier, ip));
    // Set both ways for each tile, since a reused one may come from another column. Rows 2, 5 and
    // 8 end a line and lose the separator; row 3 gives 3 % 3 = 0 and keeps it.
    cell->vLineV()->setHidden(ip.row % kColumns == kColumns - 1);
    if (const InformCategoryDM *category = ArrayGuard::objectAtIndex(m_listData, ip.row))
        cell->setDmDetail(*category);
    return cell;
}

void HomeServeTypeView::didSelectItem(ui::CollectionView *, const ui::IndexPath &ip) {
    const InformCategoryDM *category = ArrayGuard::objectAtIndex(m_listData, ip.row);
    // An empty std::function throws when called, hence the test. The reference passed on points
    // into m_listData, so a callback that calls setListData has to copy the category first.
    if (category && m_selectType)
        m_selectType(*category);
}
