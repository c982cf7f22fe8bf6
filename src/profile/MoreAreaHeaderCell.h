#pragma once

#include "app/session/MorePersonalDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class Label;
class View;
} // namespace ui

// The current-location row of the region list: a caption, an address slot and grey bands above
// and below. The stored profile is kept but not shown.
class MoreAreaHeaderCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit MoreAreaHeaderCell(QWidget *parent = nullptr);

    ui::Label *nowLabel();
    ui::Label *addressLabel();
    ui::View *lineView();
    ui::View *topView();

    const MorePersonalDM &userInfoDM() const { return m_userInfoDM; }
    void setUserInfoDM(const MorePersonalDM &userInfoDM) { m_userInfoDM = userInfoDM; }

protected:
    void layoutSubviews() override;

private:
    void createUI();
    ui::View *band(ui::View *&slot, const QString &name);

    ui::Label *m_nowLabel = nullptr;
    ui::Label *m_addressLabel = nullptr;
    ui::View *m_lineView = nullptr;
    ui::View *m_topView = nullptr;
    MorePersonalDM m_userInfoDM;
};
