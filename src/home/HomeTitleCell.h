#pragma once

#include "home/HomeSectionCell.h"

namespace ui {
class ImageView;
class Label;
class View;
} // namespace ui

// A section title of the home table between two decorations, under a grey strip; the table
// sets the title's text.
class HomeTitleCell : public HomeSectionCell {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 50;

    explicit HomeTitleCell(QWidget *parent = nullptr);

    ui::View *bgView();
    ui::Label *titleLabel();
    ui::ImageView *leftImg();
    ui::ImageView *rightImg();

private:
    void createUI();

    ui::View *m_bgView = nullptr;
    ui::Label *m_titleLabel = nullptr;
    ui::ImageView *m_leftImg = nullptr;
    ui::ImageView *m_rightImg = nullptr;
};
