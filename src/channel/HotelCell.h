#pragma once

#include "channel/ChannelItemCell.h"

namespace ui {
class ImageView;
}

// A hotel row, 120 high: the picture at the left, title, summary and the counts beside it.
class HotelCell : public ChannelItemCell {
    Q_OBJECT
public:
    explicit HotelCell(QWidget *parent = nullptr);

    ui::ImageView *iconImg();
    ui::Label *contentLabel();

protected:
    void fillOwnViews(const InformListDM &listDM) override;

private:
    void createUI();

    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_contentLabel = nullptr;
};
