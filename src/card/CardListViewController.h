#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformExpendDM.h"
#include "app/shell/BaseViewController.h"
#include "kit/util/LatestLoad.h"
#include "platform/ui/lists/CollectionViewDataSource.h"
#include "platform/ui/lists/CollectionViewDelegate.h"

namespace ui {
class CollectionView;
} // namespace ui

// A page of the card zone: the first 20 cards of one category as a sideways strip of large
// cards over the zone's background. Every category handed in loads its cards anew.
class CardListViewController : public BaseViewController,
                               public ui::CollectionViewDataSource,
                               public ui::CollectionViewDelegate {
    Q_OBJECT
public:
    static inline const QString kCellIdentifier = QStringLiteral("CardListCell");

    using BaseViewController::BaseViewController;

    // Stores the category and loads its cards at once, also before the view exists.
    void setDmCategory(const InformCategoryDM &dmCategory);
    const InformCategoryDM &dmCategory() const { return m_dmCategory; }
    const QList<InformExpendDM> &listData() const { return m_listData; }
    ui::CollectionView *vCollection() const { return m_vCollection; }

    void loadData(bool = false) override;

    int numberOfItems(ui::CollectionView *, int) override { return int(m_listData.size()); }
    ui::CollectionViewCell *cellForItem(ui::CollectionView *view, const ui::IndexPath &ip) override;
    void didSelectItem(ui::CollectionView *, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;
    void createUI() override;

private:
    InformCategoryDM m_dmCategory;
    QList<InformExpendDM> m_listData;
    ui::CollectionView *m_vCollection = nullptr;
    LatestLoad m_load;
};
