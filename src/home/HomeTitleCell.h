#pragma once

#include "home/HomeSectionCell.h"
#include "platform/ui/Label.h"

#include <QPointer>

// A section title of the home table.
class HomeTitleCell : public HomeSectionCell {
    Q_OBJECT
public:
    explicit HomeTitleCell(QWidget *parent = nullptr);
    ui::Label *titleLabel() const { return m_titleLabel; }

private:
    void createUI();
    QPointer<ui::Label> m_titleLabel;
};
