#pragma once

#include "platform/ui/views/View.h"

#include <functional>

namespace ui {

// The part table and collection cells share: the reuse identifier, the highlight while pressed,
// the selected state and the tap that the owning list hears. A press that turns into a drag is
// cancelled by the scroll view, so it taps nothing.
class ReusableCell : public View {
    Q_OBJECT
public:
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    View *selectedBackgroundView() const { return m_selectedBackground; }
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated = false);

    // Runs before the cell is handed out again; resets highlight and selection.
    virtual void prepareForReuse();

protected:
    explicit ReusableCell(QWidget *parent);
    // Whether the selected background shows for the selected or highlighted state.
    virtual bool showsHighlight() const { return true; }
    void updateHighlight();
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class CellListView;
    // Called by the owning list when it makes or recycles the cell.
    void adopt(const QString &identifier, std::function<bool()> canPress,
               std::function<void()> tapped);
    void cancelPress() { m_pressed = false; }

    QString m_reuseIdentifier;
    std::function<bool()> m_canPress;
    std::function<void()> m_tapped;
    View *m_selectedBackground;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_pressed = false;
};

} // namespace ui
