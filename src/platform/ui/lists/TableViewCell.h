#pragma once

#include "platform/ui/lists/ReusableCell.h"

#include <QPointer>

namespace ui {

class ImageView;
class Label;

// A table row: a content view, an optional image, title and detail text (title on the left,
// detail on the right), an accessory on the right, a highlight shown while pressed or
// selected, and a bottom separator line. Cells are reused (see ReusableCell), so a cell should
// set every state its row drives.
class TableViewCell : public ReusableCell {
    Q_OBJECT
public:
    enum class SelectionStyle { None = 0, Blue = 1, Gray = 2, Default = 3 };
    enum class AccessoryType { None, DisclosureIndicator, Checkmark };

    explicit TableViewCell(QWidget *parent = nullptr);
    ~TableViewCell() override;

    View *contentView() const { return m_contentView; }
    // Made on first use.
    Label *textLabel();
    Label *detailTextLabel();
    ImageView *imageView();
    bool hasTextLabel() const { return m_textLabel; }
    bool hasDetailTextLabel() const { return m_detailLabel; }
    bool hasImageView() const { return m_imageView; }

    QWidget *accessoryView() const { return m_accessoryView; }
    // The cell takes the view; the one replaced is hidden, not deleted (its owner may keep it).
    void setAccessoryView(QWidget *view);
    AccessoryType accessoryType() const { return m_accessoryType; }
    void setAccessoryType(AccessoryType type);

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style);

    // The line along the bottom edge that the table's separator style asks for.
    void setSeparator(bool shown, const QColor &color, const QMarginsF &inset);

protected:
    void layoutSubviews() override;
    bool showsHighlight() const override { return m_selectionStyle != SelectionStyle::None; }
    // The frame the accessory takes on the right, zero-sized when there is none.
    QRect accessoryFrame() const;

private:
    View *m_contentView;
    View *m_separator;
    QMarginsF m_separatorInset;
    Label *m_textLabel = nullptr;
    Label *m_detailLabel = nullptr;
    ImageView *m_imageView = nullptr;
    QPointer<QWidget> m_accessoryView;
    View *m_indicator = nullptr;
    AccessoryType m_accessoryType = AccessoryType::None;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
};

} // namespace ui
