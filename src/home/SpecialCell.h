#pragma once

#include "app/content/InformListDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
class View;
} // namespace ui

// A special-zone row: the item's picture as a rounded card, darkened, with its title, dates and
// supporting organisation in white.
class SpecialCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit SpecialCell(QWidget *parent = nullptr);

    void setListDM(const InformListDM &listDM);
    const InformListDM &listDM() const { return m_listDM; }

    ui::ImageView *bgImage() const { return m_bgImage; }
    ui::Label *subjectLabel() const { return m_subjectLabel; }
    ui::Label *timeLabel() const { return m_timeLabel; }
    ui::Label *endLabel() const { return m_endLabel; }
    ui::Label *organizerLabel() const { return m_organizerLabel; }

private:
    void createUI();

    InformListDM m_listDM;
    ui::ImageView *m_bgImage = nullptr;
    ui::View *m_maskView = nullptr;
    ui::Label *m_subjectLabel = nullptr;
    ui::Label *m_timeLabel = nullptr;
    ui::Label *m_endLabel = nullptr;
    ui::Label *m_organizerLabel = nullptr;
};
