#include "app/components/ComWaterfallLayout.h"

#include "app/components/ComWaterfallLayoutDelegate.h"
#include "app/components/ComponentsLog.h"
#include "platform/ui/lists/CollectionView.h"

void ComWaterfallLayout::prepareLayout() {
    ui::CollectionViewLayout::prepareLayout();
    qCDebug(lcComponents, "%s", "-[ComWaterfallLayout prepareLayout]");
    m_x = 0;
    m_y = 0;
    m_attributes.clear();
    ui::CollectionView *cv = collectionView();
    // The position and the list are already reset, so leaving here yields an empty layout of
    // height 0.
    if (!cv || cv->numberOfSections() == 0 || !m_delegate)
        return;
    for (int s = 0; s < cv->numberOfSections(); ++s) {
        if (m_delegate->referenceSizeForHeader(cv, this, s))
            m_attributes.append(placeSupplementary(ui::kCollectionElementKindSectionHeader, s));
        m_x = 0;
        m_y += m_sectionInset.top();
        for (int j = 0; j < cv->numberOfItems(s); ++j)
            m_attributes.append(placeItem(ui::IndexPath::forItem(j, s)));
        // m_y stays at the top of the current row while items are placed, so the last item's
        // height is added once the section's items are done.
        m_y += m_lastHeight + m_sectionInset.bottom();
        if (m_delegate->referenceSizeForFooter(cv, this, s))
            m_attributes.append(placeSupplementary(ui::kCollectionElementKindSectionFooter, s));
    }
}

ui::LayoutAttributes ComWaterfallLayout::placeItem(const ui::IndexPath &ip) {
    ui::CollectionView *cv = collectionView();
    const QSizeF size = m_delegate->sizeForItem(cv, this, ip);
    const qreal available = cv->width() - m_sectionInset.left() - m_sectionInset.right();
    // An item that is too wide is narrowed to the room between the insets; its height stays as
    // asked.
    const qreal w = qMin(size.width(), available);
    if (ip.item() > 0)
        m_x += m_itemSpacing;
    // With a width of 320, insets of 10 and spacing of 10, available is 300. Items 100 wide sit at
    // 10 and 120; the third would start at 230 and reach 330, so it wraps to x = 10.
    if (m_x + w > available) {
        m_x = m_sectionInset.left();
        m_y += m_lineSpacing + m_lastHeight;
    }
    // Added after the wrap test on purpose: a first item 300 wide passes as 0 + 300, whereas 10 +
    // 300 would wrap and leave an empty row above it.
    if (ip.item() == 0)
        m_x += m_sectionInset.left();
    ui::LayoutAttributes a;
    a.indexPath = ip;
    a.frame = QRectF(m_x, m_y, w, size.height());
    m_lastHeight = size.height();
    m_x += w;
    return a;
}

ui::LayoutAttributes ComWaterfallLayout::placeSupplementary(const QString &kind, int section) {
    ui::CollectionView *cv = collectionView();
    const bool header = kind == ui::kCollectionElementKindSectionHeader;
    const std::optional<QSizeF> answer =
        header ? m_delegate->referenceSizeForHeader(cv, this, section)
               : m_delegate->referenceSizeForFooter(cv, this, section);
    const QSizeF size = answer.value_or(QSizeF());
    ui::LayoutAttributes a;
    a.indexPath = ui::IndexPath::forItem(0, section);
    a.elementKind = kind;
    // Headers and footers start at x = 0, outside the section insets, and are at most as wide as
    // the view.
    a.frame = QRectF(0, m_y, qMin(size.width(), qreal(cv->width())), size.height());
    m_y += size.height();
    return a;
}

QSizeF ComWaterfallLayout::collectionViewContentSize() const {
    return QSizeF(0, m_y);
}

QList<ui::LayoutAttributes>
ComWaterfallLayout::layoutAttributesForElementsInRect(const QRectF &) const {
    return m_attributes;
}

std::optional<ui::LayoutAttributes>
ComWaterfallLayout::layoutAttributesForItem(const ui::IndexPath &ip) const {
    for (const ui::LayoutAttributes &a : m_attributes) {
        // A header or footer carries item 0 of its section as its path, the same as the first
        // item, so the path alone would not tell them apart.
        if (a.isItem() && a.indexPath == ip)
            return a;
    }
    return std::nullopt;
}

std::optional<ui::LayoutAttributes>
ComWaterfallLayout::layoutAttributesForSupplementaryView(const QString &kind,
                                                         const ui::IndexPath &ip) const {
    for (const ui::LayoutAttributes &a : m_attributes) {
        // The item number is ignored, as a section has at most one element of each kind.
        if (a.elementKind == kind && a.indexPath.section == ip.section)
            return a;
    }
    return std::nullopt;
}
