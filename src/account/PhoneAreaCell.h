#pragma once

#include "account/PhoneAreaDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class Label;
class View;
} // namespace ui

// A country row: the name on the left, "+" and the calling code on the right.
class PhoneAreaCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit PhoneAreaCell(QWidget *parent = nullptr);

    const PhoneAreaDM &dmArea() const { return m_dmArea; }
    void setDmArea(const PhoneAreaDM &dmArea);

    ui::Label *labName() const { return m_labName; }
    ui::Label *labCode() const { return m_labCode; }

private:
    void createUI();

    PhoneAreaDM m_dmArea;
    ui::Label *m_labName = nullptr;
    ui::Label *m_labCode = nullptr;
    ui::View *m_line = nullptr;
};
