/*
 * Lays out the services as white tiles and opens a screen for the one tapped. The result arrives
 * through setCategoryServiceDM, which stores it and reloads; numberOfItems and cellForItem then
 * read the stored list. A tap goes to didSelectItem, which copies the service, lets screenFor
 * choose and prepare the screen, and pushes it.
 */
#include "home/HomeServiceCell.h"

#include "app/shell/TopScreenPush.h"
#include "home/HomeServiceDetailsController.h"
#include "home/HomeServiceHeaderView.h"
#include "home/HomeServiceOptionCell.h"
#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewFlowLayout.h"
#include "platform/ui/views/Color.h"

namespace {
// The gaps double as separators: the grey ground of the collection view shows between the white
// tiles.
constexpr qreal kSpacing = 1;
constexpr qreal kColumns = 3;
const QString kOptionIdentifier = QStringLiteral("HomeServiceOptionCell");
} // namespace

HomeServiceCell::HomeServiceCell(QWidget *parent)
    : HomeSectionCell(parent) {
    createUI();
}

ui::CollectionView *HomeServiceCell::vCollection() {
    if (!m_vCollection) {
        auto layout = std::make_unique<ui::CollectionViewFlowLayout>();
        // Two gaps come off before the division: a width of 375 gives 373 / 3 = 124.33, and three
        // tiles plus two gaps fill 375 again. The section inset has to stay zero for this to add
        // up.
        layout->setItemSize(QSizeF((ui::Screen::kWidth - 2 * kSpacing) / kColumns, kRowHeight));
        layout->setMinimumInteritemSpacing(kSpacing);
        layout->setMinimumLineSpacing(kSpacing);
        layout->setSectionInset({});
        m_vCollection = new ui::CollectionView(std::move(layout), contentView());
        m_vCollection->setObjectName(QStringLiteral("vCollection"));
        m_vCollection->setBounces(false);
        m_vCollection->setShowsVerticalScrollIndicator(false);
        m_vCollection->setBackgroundColor(Theme::paleGrey());
        m_vCollection->setDataSource(this);
        m_vCollection->setDelegate(this);
        m_vCollection->registerClass<HomeServiceOptionCell>(kOptionIdentifier);
    }
    return m_vCollection;
}

void HomeServiceCell::createUI() {
    setSelectionStyle(SelectionStyle::None);
    ui::AnchorLayout::make(vCollection(),
                           [&](ui::ConstraintMaker &m) { m.edges().equalTo(contentView()); });
}

void HomeServiceCell::setCategoryServiceDM(const InformCategoryResult &categoryServiceDM) {
    // Stored before the reload, because the tiles are counted and filled from this member.
    m_categoryServiceDM = categoryServiceDM;
    vCollection()->reloadData();
}

int HomeServiceCell::numberOfItems(ui::CollectionView *, int) {
    return int(m_categoryServiceDM.list.size());
}

ui::CollectionViewCell *HomeServiceCell::cellForItem(ui::CollectionView *view,
                                                     const ui::IndexPath &indexPath) {
    auto *cell = static_cast<HomeServiceOptionCell *>(
        view->dequeueReusableCell(kOptionIdentifier, indexPath));
    cell->setBackgroundColor(Qt::white);
    if (const InformCategoryDM *item =
            ArrayGuard::objectAtIndex(m_categoryServiceDM.list, indexPath.row))
        cell->setCategoryServiceDM(*item);
    return cell;
}

// The content alone decides, so a service with both content and a url gets the detail screen. The
// new screen has no parent; the caller has to hand it on, as didSelectItem does with its push.
ui::ViewController *HomeServiceCell::screenFor(const InformCategoryDM &service) {
    if (!service.content.isEmpty()) {
        auto *detail = new HomeServiceDetailsController;
        // Header and page are filled separately: the controller's own setDetailDM keeps the item
        // and loads the page but does not touch the header.
        detail->detailView()->setDetailDM(service);
        detail->setDetailDM(service);
        return detail;
    }
    auto *web = new QZWebViewVC;
    web->setTitle(service.title);
    web->setWebUrl(service.url);
    return web;
}

void HomeServiceCell::didSelectItem(ui::CollectionView *, const ui::IndexPath &indexPath) {
    const InformCategoryDM *item =
        ArrayGuard::objectAtIndex(m_categoryServiceDM.list, indexPath.row);
    if (!item)
        return;
    // A copy, so serviceDM() still gives the last service opened after a new result replaces the
    // list.
    m_serviceDM = *item;
    TopScreenPush::push(screenFor(m_serviceDM));
}
