#pragma once

#include "kit/ui/QZTableCellItem.h"
#include "platform/ui/TableViewCell.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
class Switch;
class TextField;
} // namespace ui

// The one cell of a QZTableView: title (with an icon) on the left, detail text on the right,
// and the accessory or value view of the row's kind. Every state a row drives is set again from
// each item it is given, so a reused cell never shows an earlier row's icon, texts or views.
class QZTableViewCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit QZTableViewCell(QWidget *parent = nullptr);
    ~QZTableViewCell() override;

    std::shared_ptr<QZTableCellItem> cellItem() const { return m_item; }
    void setCellItem(const std::shared_ptr<QZTableCellItem> &item);

    // Made once per cell, on first use.
    ui::ImageView *imgvArrow();
    ui::Switch *rightSwitch();
    ui::Label *labText();
    ui::TextField *textField();
    ui::View *vSeparator() const { return m_separator; }

    // The frame of the value area: from after the title to the right inset, above the line.
    QRect valueArea() const;

    void prepareForReuse() override;

protected:
    void layoutSubviews() override;

private:
    void applyText(ui::Label *label, const QZTableTextConfig &cfg, const QFont &defaultFont,
                   const QColor &defaultColor);

    std::shared_ptr<QZTableCellItem> m_item;
    ui::ImageView *m_arrow = nullptr;
    ui::Switch *m_switch = nullptr;
    ui::Label *m_valueLabel = nullptr;
    ui::TextField *m_textField = nullptr;
    ui::View *m_separator;
    QFont m_titleFont, m_detailFont, m_valueFont, m_fieldFont;
    QColor m_titleColor, m_detailColor, m_valueColor, m_fieldColor;
    bool m_configuring = false;
};
