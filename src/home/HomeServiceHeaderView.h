#pragma once

#include "app/content/InformCategoryDM.h"
#include "platform/ui/views/View.h"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// The 320-point native header of the service detail: the service's picture under a dark veil,
// a white rounded sheet with its title, and a line.
class HomeServiceHeaderView : public ui::View {
    Q_OBJECT
public:
    static constexpr int kHeight = 320;

    explicit HomeServiceHeaderView(QWidget *parent = nullptr);

    void setDetailDM(const InformCategoryDM &detailDM);
    const InformCategoryDM &detailDM() const { return m_detailDM; }

    ui::ImageView *imgView();
    ui::View *maskView();
    ui::View *bgView();
    ui::Label *nameLabel();
    ui::View *lineView();

private:
    void createUI();

    ui::ImageView *m_imgView = nullptr;
    ui::View *m_maskView = nullptr;
    ui::View *m_bgView = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::View *m_lineView = nullptr;
    InformCategoryDM m_detailDM;
};
