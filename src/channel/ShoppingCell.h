#pragma once

#include "channel/ChannelItemCell.h"

namespace ui {
class ImageView;
class View;
} // namespace ui

// A shopping row, 269 high: a wide picture over a white panel with the title and the counts.
class ShoppingCell : public ChannelItemCell {
    Q_OBJECT
public:
    explicit ShoppingCell(QWidget *parent = nullptr);

    ui::ImageView *bgImg();
    ui::View *bgView();

protected:
    void fillOwnViews(const InformListDM &listDM) override;

private:
    void createUI();

    ui::ImageView *m_bgImg = nullptr;
    ui::View *m_bgView = nullptr;
};
