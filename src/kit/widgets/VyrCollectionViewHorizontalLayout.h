#pragma once

#include "platform/ui/lists/CollectionViewFlowLayout.h"

#include <QList>
#include <optional>

// A horizontally paged grid whose pages are filled row by row (rowCount rows of
// itemCountPerRow items), the pages following one another sideways. The collection view scrolls
// horizontally with item sizes and spacings that give exactly the grid on its bounds; the
// layout sets none of these: unlike HomeBannerFolwLayout it computes no frame, each item takes
// the flow layout's frame of the place it moves to. Only section 0 is rearranged.
class VyrCollectionViewHorizontalLayout : public ui::CollectionViewFlowLayout {
public:
    VyrCollectionViewHorizontalLayout();

    // Both are set back to 2 and 4 at every prepare step.
    quint64 rowCount() const { return m_rowCount; }
    void setRowCount(quint64 count) { m_rowCount = count; }
    quint64 itemCountPerRow() const { return m_itemCountPerRow; }
    void setItemCountPerRow(quint64 count) { m_itemCountPerRow = count; }
    const QList<ui::LayoutAttributes> &allAttributes() const { return m_allAttributes; }

    void prepareLayout() override;
    QSizeF collectionViewContentSize() const override;
    QList<ui::LayoutAttributes>
    layoutAttributesForElementsInRect(const QRectF &rect) const override;
    std::optional<ui::LayoutAttributes>
    layoutAttributesForItem(const ui::IndexPath &ip) const override;

    // Item index -> page column x and row y.
    void targetPositionWithItem(quint64 item, quint64 *resultX, quint64 *resultY) const;
    // The item a horizontally scrolling flow layout puts in column x, row y.
    quint64 originItemAtX(quint64 x, quint64 y) const;

private:
    std::optional<ui::LayoutAttributes> placedItem(int item) const;

    quint64 m_rowCount = 2;
    quint64 m_itemCountPerRow = 4;
    QList<ui::LayoutAttributes> m_allAttributes;
    QSizeF m_contentSize;
};
