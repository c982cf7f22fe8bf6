#pragma once

#include "app/content/InformFollowDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

// The follow-up link row of the detail screens: the link's picture over its title and an arrow.
// It handles no tap itself; the screen that holds it opens the link and gives each row 220.
class ExhRecUrlCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit ExhRecUrlCell(QWidget *parent = nullptr);

    void setFollowDM(const InformFollowDM &followDM);
    const InformFollowDM &followDM() const { return m_followDM; }

    ui::ImageView *imgView() const { return m_imgView; }
    ui::Label *titleLabel() const { return m_titleLabel; }
    ui::ImageView *enterImg() const { return m_arrowView; }

private:
    void createUI();

    InformFollowDM m_followDM;
    ui::ImageView *m_imgView = nullptr;
    ui::Label *m_titleLabel = nullptr;
    ui::ImageView *m_arrowView = nullptr;
};
