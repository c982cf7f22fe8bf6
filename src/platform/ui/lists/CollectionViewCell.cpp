/*
 * Keeps the content view and the highlight as large as the cell on each layout.
 */
#include "platform/ui/lists/CollectionViewCell.h"

namespace ui {

CollectionViewCell::CollectionViewCell(QWidget *parent)
    : ReusableCell(parent)
    , m_contentView(new View(this)) {}

void CollectionViewCell::layoutSubviews() {
    m_contentView->setGeometry(rect());
    updateHighlight();
}

} // namespace ui
