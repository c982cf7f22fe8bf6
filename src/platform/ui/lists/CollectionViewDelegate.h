/*
 * Gives hooks with default answers, so a delegate overrides just what it needs. The scroll
 * callbacks come from the base class, so one object can fill both roles.
 */
#pragma once

#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/scrolling/ScrollViewDelegate.h"

#include <QMarginsF>
#include <QSizeF>
#include <optional>

namespace ui {

class CollectionView;
class CollectionViewCell;

// Selection, scroll notifications, and the per-item answers a flow layout asks for (none:
// the layout's own value).
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual bool shouldHighlightItem(CollectionView *, const IndexPath &) { return true; }
    virtual void didSelectItem(CollectionView *, const IndexPath &) {}
    virtual void didDeselectItem(CollectionView *, const IndexPath &) {}
    virtual void willDisplayCell(CollectionView *, CollectionViewCell *, const IndexPath &) {}

    // An explicit zero is not the same as no answer: it replaces the layout's value. prepareLayout
    // asks again each time, so a changed answer shows after the next invalidation.
    virtual std::optional<QSizeF> sizeForItem(CollectionView *, const IndexPath &) { return {}; }
    virtual std::optional<QMarginsF> insetForSection(CollectionView *, int) { return {}; }
    virtual std::optional<qreal> minimumLineSpacingForSection(CollectionView *, int) { return {}; }
    virtual std::optional<qreal> minimumInteritemSpacingForSection(CollectionView *, int) {
        return {};
    }
};

} // namespace ui
