#pragma once

#include "platform/ui/lists/IndexPath.h"

#include <QSizeF>
#include <optional>

namespace ui {
class CollectionView;
}
class ComWaterfallLayout;

// Sizes for a ComWaterfallLayout. The header and footer answers are optional: none means the
// delegate does not give them, and the section then has no such view.
class ComWaterfallLayoutDelegate {
public:
    virtual ~ComWaterfallLayoutDelegate() = default;
    virtual QSizeF sizeForItem(ui::CollectionView *view, ComWaterfallLayout *layout,
                               const ui::IndexPath &indexPath) = 0;
    virtual std::optional<QSizeF> referenceSizeForHeader(ui::CollectionView *, ComWaterfallLayout *,
                                                         int /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<QSizeF> referenceSizeForFooter(ui::CollectionView *, ComWaterfallLayout *,
                                                         int /*section*/) {
        return std::nullopt;
    }
};
