#pragma once

#include "platform/ui/lists/TableViewCell.h"

#include <QVariant>

namespace ui {
class ImageView;
class Label;
class View;
} // namespace ui

// A menu row: icon, title, grey arrow and a bottom line. `item` is kept for its owner only.
class MoreTableCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit MoreTableCell(QWidget *parent = nullptr);

    QVariant item() const { return m_item; }
    void setItem(const QVariant &item) { m_item = item; }

    ui::ImageView *imgvIcon() const { return m_imgvIcon; }
    ui::ImageView *imgvArrow() const { return m_imgvArrow; }
    ui::Label *labTitle() const { return m_labTitle; }
    ui::View *vLine() const { return m_vLine; }

private:
    void creatUI();

    QVariant m_item;
    ui::ImageView *m_imgvIcon = nullptr;
    ui::ImageView *m_imgvArrow = nullptr;
    ui::Label *m_labTitle = nullptr;
    ui::View *m_vLine = nullptr;
};
