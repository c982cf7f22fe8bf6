#pragma once

#include "platform/ui/lists/CollectionViewFlowLayout.h"

#include <QMarginsF>
#include <memory>

// A horizontally paged grid: rowCount rows of itemCountPerRow items on each page, the pages side
// by side. Item sizes and frames follow from the collection view's frame, the spacings and the
// insets (VyrCollectionViewHorizontalLayout instead moves the flow layout's own frames); the right
// inset only widens the content, it takes no part in the item width.
class HomeBannerFolwLayout : public ui::CollectionViewFlowLayout {
public:
    HomeBannerFolwLayout();
    HomeBannerFolwLayout(qint64 rowCount, qint64 itemCountPerRow);
    static std::unique_ptr<HomeBannerFolwLayout>
    horizontalPageFlowlayoutWithRowCount(qint64 rowCount, qint64 itemCountPerRow);

    qreal columnSpacing() const { return m_columnSpacing; }
    void setColumnSpacing(qreal spacing) { m_columnSpacing = spacing; }
    qreal rowSpacing() const { return m_rowSpacing; }
    void setRowSpacing(qreal spacing) { m_rowSpacing = spacing; }
    // top, left, bottom, right as QMarginsF(left, top, right, bottom).
    QMarginsF edgeInsets() const { return m_edgeInsets; }
    void setEdgeInsets(const QMarginsF &insets) { m_edgeInsets = insets; }
    qint64 rowCount() const { return m_rowCount; }
    qint64 itemCountPerRow() const { return m_itemCountPerRow; }
    void setColumnSpacing(qreal columnSpacing, qreal rowSpacing, const QMarginsF &edgeInsets);
    void setRowCount(qint64 rowCount, qint64 itemCountPerRow);

    const QList<ui::LayoutAttributes> &attributesArrayM() const { return m_attributesArrayM; }

    void prepareLayout() override;
    QSizeF collectionViewContentSize() const override;
    QList<ui::LayoutAttributes>
    layoutAttributesForElementsInRect(const QRectF &rect) const override;
    std::optional<ui::LayoutAttributes>
    layoutAttributesForItem(const ui::IndexPath &ip) const override;

private:
    QSizeF itemSizeForFrame() const;
    int itemCount() const;

    qreal m_columnSpacing = 0;
    qreal m_rowSpacing = 0;
    QMarginsF m_edgeInsets;
    qint64 m_rowCount = 0;
    qint64 m_itemCountPerRow = 0;
    QList<ui::LayoutAttributes> m_attributesArrayM;
};
