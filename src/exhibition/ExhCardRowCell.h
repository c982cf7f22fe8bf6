#pragma once

#include "app/content/InformListDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
class View;
} // namespace ui

// The card row of the exhibition and regulation lists: a white card 15 in from the row's
// sides and top with the item's picture, its title and two grey one-line texts under it.
// Subclasses choose the two texts.
class ExhCardRowCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit ExhCardRowCell(QWidget *parent = nullptr);

    virtual void setListDM(const InformListDM &listDM) = 0;
    const InformListDM &listDM() const { return m_listDM; }

    ui::View *bgView() const { return m_bgView; }
    ui::ImageView *iconImg() const { return m_iconImg; }
    ui::Label *nameLabel() const { return m_nameLabel; }
    ui::Label *regulationLabel() const { return m_regulationLabel; }
    ui::Label *timeLabel() const { return m_timeLabel; }

protected:
    // Stores the item and shows its picture and title; the subclass fills the grey texts.
    void showItem(const InformListDM &listDM);

private:
    void createUI();

    InformListDM m_listDM;
    ui::View *m_bgView = nullptr;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::Label *m_regulationLabel = nullptr;
    ui::Label *m_timeLabel = nullptr;
};
