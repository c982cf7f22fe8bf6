#pragma once

#include "platform/ui/lists/CollectionViewLayout.h"

#include <QMarginsF>

class ComWaterfallLayoutDelegate;

// Items of any width left to right in rows that wrap, section by section, with optional section
// headers and footers. A row ends `sectionInset.left` before the right inset line, and a new
// row starts below the item placed last (not the row's tallest): both are this layout's rule.
class ComWaterfallLayout : public ui::CollectionViewLayout {
public:
    // Not owned; must outlive the layout or be cleared.
    ComWaterfallLayoutDelegate *delegate() const { return m_delegate; }
    void setDelegate(ComWaterfallLayoutDelegate *delegate) { m_delegate = delegate; }
    // Qt order: left, top, right, bottom.
    QMarginsF sectionInset() const { return m_sectionInset; }
    void setSectionInset(const QMarginsF &inset) { m_sectionInset = inset; }
    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal spacing) { m_lineSpacing = spacing; }
    qreal itemSpacing() const { return m_itemSpacing; }
    void setItemSpacing(qreal spacing) { m_itemSpacing = spacing; }

    qreal xCoordMax() const { return m_x; }
    qreal yCoordMax() const { return m_y; }
    qreal lastHeight() const { return m_lastHeight; }
    const QList<ui::LayoutAttributes> &attributes() const { return m_attributes; }

    void prepareLayout() override;
    // Width 0; the height of the last pass.
    QSizeF collectionViewContentSize() const override;
    // Everything of the last pass, whatever the rectangle.
    QList<ui::LayoutAttributes>
    layoutAttributesForElementsInRect(const QRectF &rect) const override;
    std::optional<ui::LayoutAttributes>
    layoutAttributesForItem(const ui::IndexPath &ip) const override;
    std::optional<ui::LayoutAttributes>
    layoutAttributesForSupplementaryView(const QString &kind,
                                         const ui::IndexPath &ip) const override;

private:
    ui::LayoutAttributes placeItem(const ui::IndexPath &ip);
    ui::LayoutAttributes placeSupplementary(const QString &kind, int section);

    ComWaterfallLayoutDelegate *m_delegate = nullptr;
    QMarginsF m_sectionInset;
    qreal m_lineSpacing = 0;
    qreal m_itemSpacing = 0;
    qreal m_x = 0;
    qreal m_y = 0;
    qreal m_lastHeight = 0; // kept across passes
    QList<ui::LayoutAttributes> m_attributes;
};
