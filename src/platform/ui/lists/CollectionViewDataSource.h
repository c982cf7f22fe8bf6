#pragma once

#include "platform/ui/lists/IndexPath.h"

namespace ui {

class CollectionView;
class CollectionViewCell;

// What a collection view shows; cellForItem normally dequeues a registered cell and fills it.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView *) { return 1; }
    virtual int numberOfItems(CollectionView *view, int section) = 0;
    virtual CollectionViewCell *cellForItem(CollectionView *view, const IndexPath &indexPath) = 0;
};

} // namespace ui
