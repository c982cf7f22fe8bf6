#pragma once

#include "app/content/InformListDM.h"
#include "platform/ui/lists/CollectionViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One item of the show grid: its picture over its title.
class ShowCell : public ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit ShowCell(QWidget *parent = nullptr);

    const InformListDM &listDM() const { return m_listDM; }
    void setListDM(const InformListDM &listDM);

    ui::ImageView *iconImg();
    ui::Label *titleLabel();

private:
    void createUI();

    InformListDM m_listDM;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_titleLabel = nullptr;
};
