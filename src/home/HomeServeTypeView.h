#pragma once

#include "app/content/InformCategoryDM.h"
#include "platform/ui/lists/CollectionViewDataSource.h"
#include "platform/ui/lists/CollectionViewDelegate.h"
#include "platform/ui/views/View.h"

#include <functional>

namespace ui {
class Button;
class CollectionView;
} // namespace ui

// The special-zone category filter: covers its parent, a grid of categories at the top over a
// dark mask. A pick calls selectType; a tap on the mask only hides the overlay.
class HomeServeTypeView : public ui::View,
                          public ui::CollectionViewDataSource,
                          public ui::CollectionViewDelegate {
    Q_OBJECT
public:
    using SelectType = std::function<void(const InformCategoryDM &)>;

    explicit HomeServeTypeView(QWidget *parent = nullptr);

    void setSelectType(SelectType selectType) { m_selectType = std::move(selectType); }
    const QList<InformCategoryDM> &listData() const { return m_listData; }
    void setListData(const QList<InformCategoryDM> &listData);
    ui::CollectionView *vCollection() const { return m_vCollection; }
    ui::Button *maskButton() const { return m_mask; }

    void actionHide();

    int numberOfItems(ui::CollectionView *, int) override;
    ui::CollectionViewCell *cellForItem(ui::CollectionView *view, const ui::IndexPath &ip) override;
    void didSelectItem(ui::CollectionView *, const ui::IndexPath &ip) override;

private:
    void createUI();

    SelectType m_selectType;
    QList<InformCategoryDM> m_listData;
    ui::CollectionView *m_vCollection = nullptr;
    ui::Button *m_mask = nullptr;
};
