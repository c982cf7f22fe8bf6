#pragma once

#include "app/content/InformCategoryDM.h"
#include "platform/ui/lists/CollectionViewCell.h"

namespace ui {
class Label;
class View;
} // namespace ui

// One city service of the service grid: its name over its remark, with lines on the right and
// the bottom edge.
class HomeServiceOptionCell : public ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit HomeServiceOptionCell(QWidget *parent = nullptr);

    void setCategoryServiceDM(const InformCategoryDM &categoryServiceDM);
    const InformCategoryDM &categoryServiceDM() const { return m_categoryServiceDM; }

    ui::Label *titleLabel();
    ui::Label *subtitleLabel();
    ui::View *vLineV();
    ui::View *vLineH();

private:
    void createUI();

    ui::Label *m_titleLabel = nullptr;
    ui::Label *m_subtitleLabel = nullptr;
    ui::View *m_vLineV = nullptr;
    ui::View *m_vLineH = nullptr;
    InformCategoryDM m_categoryServiceDM;
};
