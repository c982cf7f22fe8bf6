#pragma once

#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace ui {

class CollectionView;

// One item of a collection view: a content view and a highlight shown while pressed or
// selected (when a selected background colour is set). Reused like table cells: prepareForReuse
// runs before a pooled cell is handed out again.
class CollectionViewCell : public View {
    Q_OBJECT
public:
    explicit CollectionViewCell(QWidget *parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    View *contentView() const { return m_contentView; }
    View *selectedBackgroundView() const { return m_selectedBackground; }
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted);

    virtual void prepareForReuse();
    virtual void applyLayoutAttributes(const LayoutAttributes &) {}

protected:
    void layoutSubviews() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class CollectionView;
    void updateHighlight();

    QString m_reuseIdentifier;
    QPointer<CollectionView> m_collectionView;
    View *m_contentView;
    View *m_selectedBackground;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_pressed = false;
};

} // namespace ui
