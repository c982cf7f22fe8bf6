#pragma once

#include "platform/ui/lists/CollectionViewLayout.h"
#include "platform/ui/lists/ReusableCell.h"

namespace ui {

// One item of a collection view: a content view, and a highlight shown while pressed or
// selected when the selected background view has a colour. Reused like table cells.
class CollectionViewCell : public ReusableCell {
    Q_OBJECT
public:
    explicit CollectionViewCell(QWidget *parent = nullptr);

    View *contentView() const { return m_contentView; }

    virtual void applyLayoutAttributes(const LayoutAttributes &) {}

protected:
    void layoutSubviews() override;
    bool showsHighlight() const override {
        return selectedBackgroundView()->backgroundColor().alpha() > 0;
    }

private:
    View *m_contentView;
};

} // namespace ui
