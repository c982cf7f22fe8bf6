#pragma once

#include "app/content/InformCategoryDM.h"
#include "platform/ui/lists/CollectionViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One entry of the category grid: its icon above its name.
class HomeBannerOptionCell : public ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit HomeBannerOptionCell(QWidget *parent = nullptr);

    void setCategroyBannerDM(const InformCategoryDM &categroyBannerDM);
    const InformCategoryDM &categroyBannerDM() const { return m_categroyBannerDM; }

    ui::ImageView *bannerImg();
    ui::Label *bannerLabel();

    // Widens the item down to its content where the frame is lower than icon and name, so
    // they show below the frame instead of being cut off.
    void applyLayoutAttributes(const ui::LayoutAttributes &attributes) override;

private:
    void createUI();

    ui::ImageView *m_bannerImg = nullptr;
    ui::Label *m_bannerLabel = nullptr;
    InformCategoryDM m_categroyBannerDM;
};
