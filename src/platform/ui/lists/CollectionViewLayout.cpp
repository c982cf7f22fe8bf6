/*
 * Finds one item by a linear search through the attributes of the whole content, skipping
 * supplementary entries, and passes invalidation on to the view; without a view, invalidation does
 * nothing.
 */
#include "platform/ui/lists/CollectionViewLayout.h"

#include "platform/ui/lists/CollectionView.h"

namespace ui {

std::optional<LayoutAttributes>
CollectionViewLayout::layoutAttributesForItem(const IndexPath &ip) const {
    const QSizeF size = collectionViewContentSize();
    const auto all = layoutAttributesForElementsInRect(QRectF(QPointF(0, 0), size));
    for (const LayoutAttributes &a : all) {
        if (a.isItem() && a.indexPath == ip)
            return a;
    }
    return std::nullopt;
}

void CollectionViewLayout::invalidateLayout() {
    if (m_collectionView)
        m_collectionView->invalidateLayout();
}

} // namespace ui
