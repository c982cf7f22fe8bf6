#pragma once

#include "platform/ui/lists/CollectionViewLayout.h"

#include <QMarginsF>
#include <vector>

namespace ui {

// Items in lines: vertical scrolling fills rows left to right, horizontal scrolling fills
// columns top to bottom. A line holds as many items as fit with the minimum item spacing; the
// spare room of a line of several items is shared out between them. Lines are the minimum line
// spacing apart; each section has its insets. The collection view's delegate may give sizes,
// insets and spacings per item or section.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    enum class ScrollDirection { Vertical, Horizontal };

    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF &size) { m_itemSize = size; }
    qreal minimumLineSpacing() const { return m_lineSpacing; }
    void setMinimumLineSpacing(qreal spacing) { m_lineSpacing = spacing; }
    qreal minimumInteritemSpacing() const { return m_itemSpacing; }
    void setMinimumInteritemSpacing(qreal spacing) { m_itemSpacing = spacing; }
    QMarginsF sectionInset() const { return m_sectionInset; }
    void setSectionInset(const QMarginsF &inset) { m_sectionInset = inset; }
    ScrollDirection scrollDirection() const { return m_direction; }
    void setScrollDirection(ScrollDirection direction) { m_direction = direction; }

    void prepareLayout() override;
    QSizeF collectionViewContentSize() const override;
    QList<LayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const override;
    std::optional<LayoutAttributes> layoutAttributesForItem(const IndexPath &ip) const override;

private:
    QSizeF m_itemSize{50, 50};
    qreal m_lineSpacing = 10;
    qreal m_itemSpacing = 10;
    QMarginsF m_sectionInset;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    std::vector<std::vector<LayoutAttributes>> m_items;
    QSizeF m_contentSize;
};

} // namespace ui
