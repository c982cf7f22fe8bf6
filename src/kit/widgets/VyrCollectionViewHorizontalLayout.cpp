#include "kit/widgets/VyrCollectionViewHorizontalLayout.h"

#include "kit/widgets/PagedGridPosition.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewDelegate.h"

namespace {

constexpr quint64 kRowCount = 2;
constexpr quint64 kItemCountPerRow = 4;

} // namespace

VyrCollectionViewHorizontalLayout::VyrCollectionViewHorizontalLayout() {
    setScrollDirection(ScrollDirection::Horizontal);
}

void VyrCollectionViewHorizontalLayout::prepareLayout() {
    ui::CollectionViewFlowLayout::prepareLayout();
    m_rowCount = kRowCount;
    m_itemCountPerRow = kItemCountPerRow;
    m_allAttributes.clear();
    m_contentSize = ui::CollectionViewFlowLayout::collectionViewContentSize();
    ui::CollectionView *cv = collectionView();
    if (!cv || cv->numberOfSections() == 0)
        return;
    const int count = cv->numberOfItems(0);
    qreal right = 0;
    for (int i = 0; i < count; ++i) {
        if (const auto a = placedItem(i)) {
            m_allAttributes.append(*a);
            right = qMax(right, a->frame.right());
        }
    }
    // A last page that is not full can reach past the flow layout's own last column.
    const qreal trailing =
        cv->delegate() ? cv->delegate()->insetForSection(cv, 0).value_or(sectionInset()).right()
                       : sectionInset().right();
    m_contentSize.setWidth(qMax(m_contentSize.width(), right + trailing));
}

QSizeF VyrCollectionViewHorizontalLayout::collectionViewContentSize() const {
    return m_contentSize;
}

void VyrCollectionViewHorizontalLayout::targetPositionWithItem(quint64 item, quint64 *resultX,
                                                               quint64 *resultY) const {
    const PagedGridPosition position =
        PagedGridPosition::ofItem(item, m_rowCount, m_itemCountPerRow);
    if (resultX)
        *resultX = position.column;
    if (resultY)
        *resultY = position.row;
}

quint64 VyrCollectionViewHorizontalLayout::originItemAtX(quint64 x, quint64 y) const {
    return y + x * m_rowCount;
}

// The frame of item i is the flow layout's frame of the place (column x, row y) the item moves
// to. When the flow layout has no item there (a last page that is not full), the row comes from
// the first column, which always has it, and the column is stepped on from the flow layout's
// last column by the stride between its columns.
std::optional<ui::LayoutAttributes> VyrCollectionViewHorizontalLayout::placedItem(int item) const {
    ui::CollectionView *cv = collectionView();
    const int count = cv ? cv->numberOfItems(0) : 0;
    if (item < 0 || item >= count || m_rowCount == 0)
        return std::nullopt;
    auto flowItem = [this](quint64 index) {
        return ui::CollectionViewFlowLayout::layoutAttributesForItem(
            ui::IndexPath::forItem(int(index), 0));
    };
    quint64 x = 0;
    quint64 y = 0;
    targetPositionWithItem(quint64(item), &x, &y);
    const quint64 origin = originItemAtX(x, y);
    std::optional<ui::LayoutAttributes> placed;
    if (origin < quint64(count)) {
        placed = flowItem(origin);
    } else {
        const auto rowItem = flowItem(y); // column 0 holds every row an item can reach
        const quint64 lastColumn = quint64(count - 1) / m_rowCount;
        const auto lastTop = flowItem(lastColumn * m_rowCount);
        const auto firstTop = flowItem(0);
        if (!rowItem || !lastTop || !firstTop)
            return std::nullopt;
        qreal stride = 0;
        if (lastColumn > 0) {
            stride = (lastTop->frame.left() - firstTop->frame.left()) / qreal(lastColumn);
        } else {
            const qreal spacing =
                cv->delegate() ? cv->delegate()->minimumLineSpacingForSection(cv, 0).value_or(
                                     minimumLineSpacing())
                               : minimumLineSpacing();
            stride = firstTop->frame.width() + spacing;
        }
        placed = rowItem;
        placed->frame.moveLeft(lastTop->frame.left() + stride * qreal(x - lastColumn));
    }
    if (!placed)
        return std::nullopt;
    placed->indexPath = ui::IndexPath::forItem(item, 0);
    return placed;
}

std::optional<ui::LayoutAttributes>
VyrCollectionViewHorizontalLayout::layoutAttributesForItem(const ui::IndexPath &ip) const {
    if (ip.section != 0)
        return ui::CollectionViewFlowLayout::layoutAttributesForItem(ip);
    for (const ui::LayoutAttributes &a : m_allAttributes) {
        if (a.indexPath == ip)
            return a;
    }
    return placedItem(ip.item());
}

// Items move within their page, so the flow layout's answer for the rectangle would miss the
// items moved into it while a page is only partly in sight: the placed frames answer instead.
QList<ui::LayoutAttributes>
VyrCollectionViewHorizontalLayout::layoutAttributesForElementsInRect(const QRectF &rect) const {
    QList<ui::LayoutAttributes> found;
    for (const ui::LayoutAttributes &a :
         ui::CollectionViewFlowLayout::layoutAttributesForElementsInRect(
             QRectF(QPointF(0, 0), ui::CollectionViewFlowLayout::collectionViewContentSize()))) {
        if (a.indexPath.section != 0 && a.frame.intersects(rect))
            found.append(a);
    }
    for (const ui::LayoutAttributes &a : m_allAttributes) {
        if (a.frame.intersects(rect))
            found.append(a);
    }
    return found;
}
