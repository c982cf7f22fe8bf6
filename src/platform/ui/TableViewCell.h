#pragma once

#include "platform/ui/View.h"

#include <QPointer>

namespace ui {

class ImageView;
class Label;
class TableView;

// A table row: a content view, an optional image, title and detail text (title on the left,
// detail on the right), an accessory on the right, a highlight shown while pressed or
// selected, and a bottom separator line. Cells are reused: prepareForReuse runs before the
// table hands a pooled cell out again, so a cell should set every state its row drives.
class TableViewCell : public View {
    Q_OBJECT
public:
    enum class SelectionStyle { None = 0, Blue = 1, Gray = 2, Default = 3 };
    enum class AccessoryType { None, DisclosureIndicator, Checkmark };

    explicit TableViewCell(QWidget *parent = nullptr);
    ~TableViewCell() override;

    QString reuseIdentifier() const { return m_reuseIdentifier; }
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
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated = false);
    View *selectedBackgroundView() const { return m_selectedBackground; }

    // The line along the bottom edge that the table's separator style asks for.
    void setSeparator(bool shown, const QColor &color, const QMarginsF &inset);

    // Runs before the cell is handed out again; resets highlight and selection.
    virtual void prepareForReuse();

protected:
    void layoutSubviews() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The frame the accessory takes on the right, zero-sized when there is none.
    QRect accessoryFrame() const;

private:
    friend class TableView;
    void updateHighlight();

    QString m_reuseIdentifier;
    QPointer<TableView> m_table;
    View *m_contentView;
    View *m_selectedBackground;
    View *m_separator;
    QMarginsF m_separatorInset;
    Label *m_textLabel = nullptr;
    Label *m_detailLabel = nullptr;
    ImageView *m_imageView = nullptr;
    QPointer<QWidget> m_accessoryView;
    View *m_indicator = nullptr;
    AccessoryType m_accessoryType = AccessoryType::None;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_pressed = false;
};

} // namespace ui
