#pragma once

#include "app/content/InformListDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
class View;
} // namespace ui

// A row of the venue list: picture, name, address and a button that calls the venue.
class ExhListCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit ExhListCell(QWidget *parent = nullptr);

    // Shows the item and takes its `phone` as the number the button dials.
    void setListDM(const InformListDM &listDM);
    const InformListDM &listDM() const { return m_listDM; }
    QString phoneStr() const { return m_phoneStr; }

    // Dials `phoneStr` after the dialler's question; a number without dial characters asks nothing.
    void actionPhone();

    ui::View *bgView() const { return m_bgView; }
    ui::ImageView *iconImg() const { return m_iconImg; }
    ui::Label *nameLabel() const { return m_nameLabel; }
    ui::Label *addressLabel() const { return m_addressLabel; }
    ui::Button *phoneBtn() const { return m_phoneBtn; }

private:
    void createUI();

    InformListDM m_listDM;
    QString m_phoneStr;
    ui::View *m_bgView = nullptr;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::Label *m_addressLabel = nullptr;
    ui::Button *m_phoneBtn = nullptr;
};
