#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/lists/CollectionViewDataSource.h"
#include "platform/ui/lists/CollectionViewDelegate.h"

#include <optional>

namespace ui {
class CollectionView;
}

// The show channel: the first page of one category's items as a two-column grid; a tapped
// item opens the article detail. The opener sets categoryDM (and the title) and pushes it.
class HomeShowController : public BaseViewController,
                           public ui::CollectionViewDataSource,
                           public ui::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit HomeShowController(QObject *parent = nullptr);
    ~HomeShowController() override;

    void setCategoryDM(const InformCategoryDM &categoryDM) { m_categoryDM = categoryDM; }
    const InformCategoryDM &categoryDM() const { return m_categoryDM; }

    void createUI() override;
    void loadData(bool = false) override;
    void setListDM(const InformListResult &listDM);
    const std::optional<InformListResult> &listDM() const { return m_listDM; }
    ui::CollectionView *vCollection() const { return m_vCollection; }

    int numberOfItems(ui::CollectionView *, int) override;
    ui::CollectionViewCell *cellForItem(ui::CollectionView *view, const ui::IndexPath &ip) override;
    void didSelectItem(ui::CollectionView *, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;

private:
    InformCategoryDM m_categoryDM;
    std::optional<InformListResult> m_listDM;
    ui::CollectionView *m_vCollection = nullptr;
};
