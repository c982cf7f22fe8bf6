/*
 * Places items in pages of a fixed grid, side by side. prepareLayout computes the frame of each
 * item of section 0 from the collection view's size, the spacings and the insets and stores them;
 * the two attribute lookups only read that list, so they answer for the last prepareLayout. The
 * content width is worked out apart from it with the same item size and must keep to the same
 * column step.
 */
#include "kit/widgets/HomeBannerFolwLayout.h"

#include "kit/widgets/PagedGridPosition.h"
#include "platform/ui/lists/CollectionView.h"

HomeBannerFolwLayout::HomeBannerFolwLayout() {
    setScrollDirection(ScrollDirection::Horizontal);
    setMinimumInteritemSpacing(0);
    setMinimumLineSpacing(0);
}

HomeBannerFolwLayout::HomeBannerFolwLayout(qint64 rowCount, qint64 itemCountPerRow)
    : HomeBannerFolwLayout() {
    setRowCount(rowCount, itemCountPerRow);
}

std::unique_ptr<HomeBannerFolwLayout>
HomeBannerFolwLayout::horizontalPageFlowlayoutWithRowCount(qint64 rowCount,
                                                           qint64 itemCountPerRow) {
    return std::make_unique<HomeBannerFolwLayout>(rowCount, itemCountPerRow);
}

void HomeBannerFolwLayout::setColumnSpacing(qreal columnSpacing, qreal rowSpacing,
                                            const QMarginsF &edgeInsets) {
    m_columnSpacing = columnSpacing;
    m_rowSpacing = rowSpacing;
    m_edgeInsets = edgeInsets;
}

void HomeBannerFolwLayout::setRowCount(qint64 rowCount, qint64 itemCountPerRow) {
    m_rowCount = rowCount;
    m_itemCountPerRow = itemCountPerRow;
}

int HomeBannerFolwLayout::itemCount() const {
    const ui::CollectionView *view = collectionView();
    return view && view->numberOfSections() > 0 ? view->numberOfItems(0) : 0;
}

QSizeF HomeBannerFolwLayout::itemSizeForFrame() const {
    const ui::CollectionView *view = collectionView();
    if (!view || m_rowCount <= 0 || m_itemCountPerRow <= 0)
        return {};
    const qreal n = qreal(m_itemCountPerRow);
    const qreal r = qreal(m_rowCount);
    // n gaps, not n - 1, are taken off, so that each page ends with one. With width 320, n 4,
    // spacing 10 and no insets an item is 70 wide, a column step 80, and a page of four steps
    // again 320.
    const qreal width = (view->width() - m_edgeInsets.left() - m_columnSpacing * n) / n;
    const qreal height =
        (view->height() - m_edgeInsets.top() - m_edgeInsets.bottom() - m_rowSpacing * (r - 1)) / r;
    return {width, height};
}

void HomeBannerFolwLayout::prepareLayout() {
    ui::CollectionViewFlowLayout::prepareLayout();
    // Rebuilt whole each time, also when the grid became empty: one entry per current item.
    m_attributesArrayM.clear();
    const int count = itemCount();
    if (count <= 0 || m_rowCount <= 0 || m_itemCountPerRow <= 0)
        return;
    const QSizeF size = itemSizeForFrame();
    m_attributesArrayM.reserve(count);
    for (int i = 0; i < count; ++i) {
        // With 2 rows of 4, item 9 is on the second page: column 5, row 0.
        const PagedGridPosition position =
            PagedGridPosition::ofItem(quint64(i), quint64(m_rowCount), quint64(m_itemCountPerRow));
        const ui::IndexPath ip = ui::IndexPath::forItem(i, 0);
        // Qualified, so it reaches the base class; the override would read the list that is still
        // being filled.
        ui::LayoutAttributes attributes =
            ui::CollectionViewFlowLayout::layoutAttributesForItem(ip).value_or(
                ui::LayoutAttributes{ip, {}});
        attributes.frame =
            QRectF(m_edgeInsets.left() + (size.width() + m_columnSpacing) * qreal(position.column),
                   m_edgeInsets.top() + (size.height() + m_rowSpacing) * qreal(position.row),
                   size.width(), size.height());
        m_attributesArrayM.append(attributes);
    }
}

QSizeF HomeBannerFolwLayout::collectionViewContentSize() const {
    const qint64 count = itemCount();
    if (m_rowCount <= 0 || m_itemCountPerRow <= 0)
        return {};
    const qreal itemWidth = itemSizeForFrame().width();
    const qint64 n = m_itemCountPerRow;
    const qint64 perPage = m_rowCount * n;
    const qreal left = m_edgeInsets.left();
    const qreal right = m_edgeInsets.right();
    const qreal cs = m_columnSpacing;
    qint64 pages = 1;
    qint64 rem = 0;
    if (count > perPage) {
        pages = (count + perPage - 1) / perPage;
        rem = count % perPage;
    }
    qreal width = 0;
    // A last page that does not fill its first row ends at its last item: 10 items in 2 rows of 4,
    // width 70, spacing 10 and no insets give 4 * 80 + 140 + 10 = 470. With 4 or more left over,
    // or none, the page counts whole: 13 items give 8 * 80 - 10 = 630.
    if (count > perPage && rem != 0 && rem < n)
        width = left + qreal((pages - 1) * n) * (itemWidth + cs) + itemWidth * qreal(rem) +
                cs * qreal(rem - 1) + right;
    else
        width = left + qreal(pages * n) * (itemWidth + cs) - cs + right;
    return {width, 0};
}

QList<ui::LayoutAttributes>
HomeBannerFolwLayout::layoutAttributesForElementsInRect(const QRectF &) const {
    // The rectangle is not used: the whole list is returned.
    return m_attributesArrayM;
}

std::optional<ui::LayoutAttributes>
HomeBannerFolwLayout::layoutAttributesForItem(const ui::IndexPath &ip) const {
    if (ip.section != 0 || ip.row < 0 || ip.row >= m_attributesArrayM.size())
        return std::nullopt;
    return m_attributesArrayM.at(ip.row);
}
