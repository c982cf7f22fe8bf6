#pragma once

#include "app/content/InformCategoryDM.h"
#include "platform/ui/lists/CollectionViewCell.h"

namespace ui {
class ImageView;
class Label;
class View;
} // namespace ui

// One category of the special-zone filter grid: a round icon over the name, with separators on
// the right and bottom edges.
class HomeServeTypeCell : public ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit HomeServeTypeCell(QWidget *parent = nullptr);

    void setDmDetail(const InformCategoryDM &dmDetail);
    const InformCategoryDM &dmDetail() const { return m_dmDetail; }

    ui::ImageView *imgvIcon() const { return m_imgvIcon; }
    ui::Label *labTitle() const { return m_labTitle; }
    ui::View *vLineH() const { return m_vLineH; }
    ui::View *vLineV() const { return m_vLineV; }

private:
    void createUI();

    InformCategoryDM m_dmDetail;
    ui::ImageView *m_imgvIcon = nullptr;
    ui::Label *m_labTitle = nullptr;
    ui::View *m_vLineH = nullptr;
    ui::View *m_vLineV = nullptr;
};
