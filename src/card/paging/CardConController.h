#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformExpendDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/lists/CollectionViewDataSource.h"
#include "platform/ui/lists/CollectionViewDelegate.h"

namespace ui {
class CollectionView;
} // namespace ui

// The cards of one category one at a time, in a paged strip of large cards. The opener hands it
// the category before its view is built; the cards are asked for once, when it is.
class CardConController : public BaseViewController,
                          public ui::CollectionViewDataSource,
                          public ui::CollectionViewDelegate {
    Q_OBJECT
public:
    static inline const QString kCellIdentifier = QStringLiteral("CardCell");

    using BaseViewController::BaseViewController;

    void setCategoryCardDM(const InformCategoryDM &categoryCardDM) {
        m_categoryCardDM = categoryCardDM;
    }
    const InformCategoryDM &categoryCardDM() const { return m_categoryCardDM; }
    const InformExpendResult &expendDM() const { return m_expendDM; }
    ui::CollectionView *vCollection() const { return m_vCollection; }

    void loadData(bool = false) override;

    int numberOfItems(ui::CollectionView *, int) override { return int(m_expendDM.list.size()); }
    ui::CollectionViewCell *cellForItem(ui::CollectionView *view, const ui::IndexPath &ip) override;
    void didSelectItem(ui::CollectionView *, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;
    void createUI() override;

private:
    InformCategoryDM m_categoryCardDM;
    InformExpendResult m_expendDM;
    ui::CollectionView *m_vCollection = nullptr;
};
