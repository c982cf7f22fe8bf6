#pragma once

#include "app/components/DetailHeaderView.h"

// The article, exhibition and venue headers: the picture is stretched to its band.
class ExhDetailHeaderView : public DetailHeaderView {
    Q_OBJECT
protected:
    ExhDetailHeaderView(int nameTrailing, QWidget *parent)
        : DetailHeaderView(nameTrailing, ui::ImageView::ContentMode::ScaleToFill, parent) {}
};
