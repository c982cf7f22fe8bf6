#pragma once

#include "kit/ui/QZTableCellItem.h"
#include "platform/ui/lists/TableViewCell.h"

#include <QPointer>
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
// A row's own views (the text field's left and right views, a custom view) belong to the screen
// that made the row: the cell shows them while it shows the row, then gives them back, hidden,
// to the parent they came from; reuse, reloads and the cell's end never delete them.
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
    // Gives back the row views this cell holds that the new row does not show.
    void releaseRowViews(QWidget *left, QWidget *right, QWidget *custom);
    void releaseAllRowViews();

    std::shared_ptr<QZTableCellItem> m_item;
    ui::ImageView *m_arrow = nullptr;
    ui::Switch *m_switch = nullptr;
    ui::Label *m_valueLabel = nullptr;
    ui::TextField *m_textField = nullptr;
    ui::View *m_separator;
    QPointer<QWidget> m_customView; // the shown row's custom view, borrowed
    QFont m_titleFont, m_detailFont, m_valueFont, m_fieldFont;
    QColor m_titleColor, m_detailColor, m_valueColor, m_fieldColor;
    bool m_configuring = false;
};
