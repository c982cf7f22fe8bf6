#pragma once

#include "app/content/InformCategoryDM.h"
#include "home/HomeSectionCell.h"

#include <functional>

namespace ui {
class ImageView;
class Label;
class View;
class ViewController;
} // namespace ui

// The special-zone banner row: a fixed picture and caption under a grey strip. The home table
// opens the special zone for a tap on the row.
class HomeSpecialCell : public HomeSectionCell {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 210;

    explicit HomeSpecialCell(QWidget *parent = nullptr);

    // The row shows nothing of it.
    void setSpecialDM(const InformCategoryDM *specialDM) override;
    const std::optional<InformCategoryDM> &specialDM() const { return m_specialDM; }

    ui::View *bgView();
    ui::ImageView *imgView();
    ui::Label *titleLabel();

private:
    void createUI();

    ui::View *m_bgView = nullptr;
    ui::ImageView *m_imgView = nullptr;
    ui::Label *m_titleLabel = nullptr;
    std::optional<InformCategoryDM> m_specialDM;
};
