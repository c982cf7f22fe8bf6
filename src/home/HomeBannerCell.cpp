/*
 * Shows the home categories in a sideways paging grid, with the cell itself as the grid's data
 * source and delegate. A new result is stored and the grid reloaded; the grid then asks back for
 * the count and the cells, which are read from that stored copy. A tap looks up the item by its
 * row and passes it to CategoryRouter.
 */
#include "home/HomeBannerCell.h"

#include "home/CategoryRouter.h"
#include "home/HomeBannerOptionCell.h"
#include "kit/util/ArrayGuard.h"
#include "kit/widgets/HomeBannerFolwLayout.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/CollectionView.h"

namespace {
// The insets of 15 above and below leave 150 of this height for the two rows.
constexpr qreal kGridHeight = 180;
constexpr qint64 kRows = 2;
constexpr qint64 kItemsPerRow = 4;
constexpr qreal kGridInsetTop = 15;
constexpr qreal kGridInsetBottom = 15;
const QString kOptionIdentifier = QStringLiteral("HomeBannerOptionCell");
} // namespace

HomeBannerCell::HomeBannerCell(QWidget *parent)
    : HomeSectionCell(parent) {
    createUI();
}

// Built on the first call, which comes from createUI in the constructor. Later calls return the
// same grid.
ui::CollectionView *HomeBannerCell::vCollection() {
    if (!m_vCollection) {
        auto layout =
            HomeBannerFolwLayout::horizontalPageFlowlayoutWithRowCount(kRows, kItemsPerRow);
        layout->setColumnSpacing(0, 0, QMarginsF(0, kGridInsetTop, 0, kGridInsetBottom));
        layout->setMinimumInteritemSpacing(0);
        layout->setMinimumLineSpacing(0);
        layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::Horizontal);
        m_vCollection = new ui::CollectionView(std::move(layout), contentView());
        m_vCollection->setObjectName(QStringLiteral("vCollection"));
        m_vCollection->setGeometry(0, 0, ui::Screen::kWidth, int(kGridHeight));
        m_vCollection->setBackgroundColor(Qt::white);
        m_vCollection->setShowsHorizontalScrollIndicator(false);
        m_vCollection->setShowsVerticalScrollIndicator(false);
        m_vCollection->setPagingEnabled(true);
        m_vCollection->setBounces(true);
        m_vCollection->setDataSource(this);
        m_vCollection->setDelegate(this);
        // cellForItem dequeues by this identifier and casts to this class without a check, so the
        // two must be changed together.
        m_vCollection->registerClass<HomeBannerOptionCell>(kOptionIdentifier);
    }
    return m_vCollection;
}

void HomeBannerCell::createUI() {
    setSelectionStyle(SelectionStyle::None);
    ui::AnchorLayout::make(vCollection(),
                           [&](ui::ConstraintMaker &m) { m.edges().equalTo(contentView()); });
}

void HomeBannerCell::setCategroyBannerDM(const InformCategoryResult &categroyBannerDM) {
    // The copy must be in place before the reload, because the grid's callbacks read it. An empty
    // list gives a grid with no items.
    m_categroyBannerDM = categroyBannerDM;
    vCollection()->reloadData();
}

int HomeBannerCell::numberOfItems(ui::CollectionView *, int) {
    return int(m_categroyBannerDM.list.size());
}

ui::CollectionViewCell *HomeBannerCell::cellForItem(ui::CollectionView *view,
                                                    const ui::IndexPath &indexPath) {
    auto *cell = static_cast<HomeBannerOptionCell *>(
        view->dequeueReusableCell(kOptionIdentifier, indexPath));
    cell->setBackgroundColor(Qt::white);
    // The lookup yields null for a row outside the list, in which case no item is set on the cell.
    if (const InformCategoryDM *item =
            ArrayGuard::objectAtIndex(m_categroyBannerDM.list, indexPath.row))
        cell->setCategroyBannerDM(*item);
    return cell;
}

void HomeBannerCell::didSelectItem(ui::CollectionView *, const ui::IndexPath &indexPath) {
    const InformCategoryDM *item =
        ArrayGuard::objectAtIndex(m_categroyBannerDM.list, indexPath.row);
    if (!item)
        return;
    // The item is copied before routing, so the router works on a value that stays valid even if a
    // new result replaces the list meanwhile.
    m_bannerDM = *item;
    CategoryRouter::route(m_bannerDM);
}
