#pragma once

#include "app/content/InformCategoryDM.h"
#include "home/HomeSectionCell.h"
#include "platform/ui/lists/CollectionViewDataSource.h"
#include "platform/ui/lists/CollectionViewDelegate.h"

namespace ui {
class CollectionView;
}

// The home category grid: a paged grid of two rows of four per page; a tap goes through the
// CategoryRouter.
class HomeBannerCell : public HomeSectionCell,
                       public ui::CollectionViewDataSource,
                       public ui::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit HomeBannerCell(QWidget *parent = nullptr);

    // Keeps the result and reloads the grid.
    void setCategroyBannerDM(const InformCategoryResult &categroyBannerDM) override;
    const InformCategoryResult &categroyBannerDM() const { return m_categroyBannerDM; }
    const InformCategoryDM &bannerDM() const { return m_bannerDM; }

    ui::CollectionView *vCollection();

    int numberOfItems(ui::CollectionView *view, int section) override;
    ui::CollectionViewCell *cellForItem(ui::CollectionView *view,
                                        const ui::IndexPath &indexPath) override;
    void didSelectItem(ui::CollectionView *view, const ui::IndexPath &indexPath) override;

private:
    void createUI();

    ui::CollectionView *m_vCollection = nullptr;
    InformCategoryResult m_categroyBannerDM;
    InformCategoryDM m_bannerDM;
};
