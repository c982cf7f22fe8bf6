#pragma once

#include "platform/ui/lists/IndexPath.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

namespace ui {

class CollectionView;

// Kinds of the supplementary views a layout may place around a section's items.
inline const QString kCollectionElementKindSectionHeader = QStringLiteral("SectionHeader");
inline const QString kCollectionElementKindSectionFooter = QStringLiteral("SectionFooter");

// Where one item (or one supplementary view) goes.
struct LayoutAttributes {
    IndexPath indexPath;
    QRectF frame;
    int zIndex = 0;
    bool hidden = false;
    // Empty for an item; the kind of a supplementary view otherwise. The collection view makes
    // cells for items only; supplementary attributes keep their room in the content.
    QString elementKind;

    bool isItem() const { return elementKind.isEmpty(); }
};

// Places the items of a collection view. The view calls prepareLayout after each reload and
// each invalidation (and when its size changes, if the layout asks for it), then asks for the
// content size and the attributes of the items in the rectangle it shows; it filters the
// answer by that rectangle, so a layout may answer more than was asked.
class CollectionViewLayout {
public:
    virtual ~CollectionViewLayout() = default;

    CollectionView *collectionView() const { return m_collectionView; }

    virtual void prepareLayout() {}
    virtual QSizeF collectionViewContentSize() const = 0;
    virtual QList<LayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const = 0;
    // By default the item's entry in the attributes of the whole content.
    virtual std::optional<LayoutAttributes> layoutAttributesForItem(const IndexPath &ip) const;
    virtual std::optional<LayoutAttributes>
    layoutAttributesForSupplementaryView(const QString & /*kind*/, const IndexPath &) const {
        return std::nullopt;
    }
    virtual bool shouldInvalidateLayoutForBoundsChange(const QSizeF &oldSize,
                                                       const QSizeF &newSize) const {
        return oldSize != newSize;
    }
    // Asks for a prepare step before the next placement.
    void invalidateLayout();

private:
    friend class CollectionView;
    CollectionView *m_collectionView = nullptr;
};

} // namespace ui
