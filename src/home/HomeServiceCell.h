#pragma once

#include "app/content/InformCategoryDM.h"
#include "home/HomeSectionCell.h"
#include "platform/ui/lists/CollectionViewDataSource.h"
#include "platform/ui/lists/CollectionViewDelegate.h"

namespace ui {
class CollectionView;
class ViewController;
} // namespace ui

// The home grid of city services in three columns. A service with `content` opens the service
// detail; any other opens the web page screen at its `url`.
class HomeServiceCell : public HomeSectionCell,
                        public ui::CollectionViewDataSource,
                        public ui::CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 85;

    explicit HomeServiceCell(QWidget *parent = nullptr);

    // Keeps the result and reloads the grid.
    void setCategoryServiceDM(const InformCategoryResult &categoryServiceDM) override;
    const InformCategoryResult &categoryServiceDM() const { return m_categoryServiceDM; }
    const InformCategoryDM &serviceDM() const { return m_serviceDM; }

    ui::CollectionView *vCollection();

    // The screen a tapped service opens, set up for its push.
    static ui::ViewController *screenFor(const InformCategoryDM &service);

    int numberOfItems(ui::CollectionView *view, int section) override;
    ui::CollectionViewCell *cellForItem(ui::CollectionView *view,
                                        const ui::IndexPath &indexPath) override;
    void didSelectItem(ui::CollectionView *view, const ui::IndexPath &indexPath) override;

private:
    void createUI();

    ui::CollectionView *m_vCollection = nullptr;
    InformCategoryResult m_categoryServiceDM;
    InformCategoryDM m_serviceDM;
};
