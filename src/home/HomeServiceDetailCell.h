#pragma once

#include "app/content/InformDetailsDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
class View;
} // namespace ui

// A row with the look of the service detail header: the picture under a dark veil, a white
// panel with rounded corners over its lower edge, the title and a thin line. The time, saved,
// read and return buttons are made on request but not placed.
class HomeServiceDetailCell : public ui::TableViewCell {
    Q_OBJECT
public:
    // Picture 200, the title under it and the line 20 above the bottom.
    static constexpr qreal kRowHeight = 280;

    explicit HomeServiceDetailCell(QWidget *parent = nullptr);

    ui::ImageView *imgView();
    ui::View *maskView();
    ui::View *bgView();
    ui::Label *nameLabel();
    ui::View *lineView();
    ui::Button *timeBtn();
    ui::Button *collectBtn();
    ui::Button *lookBtn();
    ui::Button *returnBtn();

    const InformDetailsDM &detailDM() const { return m_detailDM; }
    void setDetailDM(const InformDetailsDM &detailDM);

    void actionTime() {}
    void actionReturn();

private:
    void createUI();
    ui::Button *smallButton(const QString &image, const QString &title);

    ui::ImageView *m_imgView = nullptr;
    ui::View *m_maskView = nullptr;
    ui::View *m_bgView = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::View *m_lineView = nullptr;
    ui::Button *m_timeBtn = nullptr;
    ui::Button *m_collectBtn = nullptr;
    ui::Button *m_lookBtn = nullptr;
    ui::Button *m_returnBtn = nullptr;
    InformDetailsDM m_detailDM;
};
