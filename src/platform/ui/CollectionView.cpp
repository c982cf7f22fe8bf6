/*
 * Places cells for the items that meet the visible rectangle and takes them back when they leave
 * it. layoutContent is the centre: it loads the counts, prepares a stale layout, recycles departed
 * cells and asks the data source for new ones. The reload and invalidate methods drop cells or
 * mark the layout stale and then run it. Cells circulate between m_visible and m_pool through
 * recycle and dequeueReusableCell. A tap arrives at cellTapped, which moves the selection and
 * tells the delegate.
 */
#include "platform/ui/CollectionView.h"

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/UiLog.h"
#include "platform/ui/VisibleCells.h"

#include <algorithm>

namespace ui {

CollectionView::CollectionView(std::unique_ptr<CollectionViewLayout> layout, QWidget *parent)
    : ScrollView(parent) {
    setCollectionViewLayout(std::move(layout));
}

CollectionView::~CollectionView() {
    // The layout is destroyed after this body, so its pointer back is cleared while the view can
    // still be reached.
    if (m_layout)
        m_layout->m_collectionView = nullptr;
}

void CollectionView::setCollectionViewLayout(std::unique_ptr<CollectionViewLayout> layout) {
    Q_ASSERT(layout);
    m_layout = std::move(layout);
    // Must be set before invalidateLayout, which can prepare the layout at once and so let it read
    // the view.
    m_layout->m_collectionView = this;
    invalidateLayout();
}

void CollectionView::setDelegate(CollectionViewDelegate *delegate) {
    m_delegate = delegate;
    // The same object becomes the scroll delegate, replacing one set separately.
    setScrollDelegate(delegate);
}

void CollectionView::registerClass(const QString &identifier, CellFactory factory) {
    m_pool.registerFactory(identifier, std::move(factory));
}

void CollectionView::adopt(CollectionViewCell *cell, const QString &identifier) {
    // The callbacks are kept by the cell, so they hold guarded pointers and do nothing once the
    // view or the cell is gone.
    QPointer<CollectionView> self(this);
    QPointer<CollectionViewCell> guard(cell);
    cell->adopt(
        identifier, [self] { return self && self->m_allowsSelection; },
        [self, guard] {
            if (self && guard)
                self->cellTapped(guard);
        });
}

// Prefers a pooled cell, reset by prepareForReuse; it was adopted when it was made and is not
// adopted again. With no cell to be had the answer is null, and layoutContent leaves that item's
// place empty.
CollectionViewCell *CollectionView::dequeueReusableCell(const QString &identifier,
                                                        const IndexPath &) {
    if (CollectionViewCell *cell = m_pool.take(identifier)) {
        cell->prepareForReuse();
        return cell;
    }
    CollectionViewCell *cell = m_pool.make(identifier, this);
    if (!cell) {
        qCWarning(lcUi) << "no cell class registered for" << identifier;
        return nullptr;
    }
    adopt(cell, identifier);
    cell->hide();
    return cell;
}

// Takes a snapshot that later passes rely on until the next reload. Negative counts become 0, and
// without a data source there are no sections.
void CollectionView::readCounts() {
    m_loaded = true;
    m_counts.clear();
    const int sections = m_dataSource ? qMax(0, m_dataSource->numberOfSections(this)) : 0;
    for (int s = 0; s < sections; ++s)
        m_counts.append(qMax(0, m_dataSource->numberOfItems(this, s)));
}

// Does not touch m_visible: the caller removes the entry, or a later pass would go on using the
// cell.
void CollectionView::recycle(CollectionViewCell *cell) {
    removeContentSubview(cell);
    cell->hide();
    cell->cancelPress();
    // deleteLater, because the cell may still be handling the mouse release whose tap led to this
    // reload.
    if (cell->reuseIdentifier().isEmpty())
        cell->deleteLater();
    else
        m_pool.put(cell->reuseIdentifier(), cell);
}

void CollectionView::invalidateLayout() {
    // During a running pass this only leaves a mark; the next pass prepares the layout.
    m_layoutValid = false;
    if (!m_layingOut)
        layoutContent();
}

void CollectionView::reloadData() {
    const auto cells = m_visible.values();
    m_visible.clear();
    for (CollectionViewCell *cell : cells)
        recycle(cell);
    readCounts();
    // The selection is kept by position, not by content. With row 5 selected and 5 items left
    // (rows 0 to 4) it is dropped, without a call to the delegate.
    if (m_selected && (m_selected->section >= numberOfSections() ||
                       m_selected->row >= numberOfItems(m_selected->section)))
        m_selected.reset();
    invalidateLayout();
}

void CollectionView::reloadSections(const QList<int> &sections) {
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (sections.contains(it.key().section)) {
            recycle(it.value());
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    const QList<int> before = m_counts;
    readCounts();
    // Another number of sections can shift the indices of cells that were kept, so everything is
    // reloaded.
    if (before.size() != m_counts.size()) {
        reloadData();
        return;
    }
    invalidateLayout();
}

void CollectionView::reloadItems(const QList<IndexPath> &items) {
    for (const IndexPath &ip : items) {
        if (auto *cell = m_visible.take(ip))
            recycle(cell);
    }
    const QList<int> before = m_counts;
    readCounts();
    // Replacing items assumes equal counts in every section. If they hold, the prepared frames
    // stay valid and layoutContent just fills the gaps.
    if (before != m_counts) {
        reloadData();
        return;
    }
    layoutContent();
}

QList<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    return visibleIndexPaths(m_visible);
}

QList<CollectionViewCell *> CollectionView::visibleCells() const {
    return visibleCellsInOrder(m_visible);
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell *cell) const {
    return indexPathOfCell(m_visible, cell);
}

std::optional<IndexPath> CollectionView::indexPathForItemAt(const QPointF &p) const {
    const auto attrs = m_layout->layoutAttributesForElementsInRect(QRectF(p, QSizeF(1, 1)));
    for (const LayoutAttributes &a : attrs) {
        // The layout may also return elements that merely lie near the point, so each frame is
        // tested; where items overlap, the first one returned wins.
        if (a.isItem() && a.frame.contains(p))
            return a.indexPath;
    }
    return std::nullopt;
}

// Does not call the delegate; cellTapped does that for taps. An item without a cell is remembered
// in m_selected and gets its selected look when its cell is made.
void CollectionView::selectItem(const IndexPath &ip, bool animated, ScrollPosition position) {
    if (m_selected && *m_selected != ip) {
        if (auto *old = cellForItem(*m_selected))
            old->setSelected(false);
    }
    m_selected = ip;
    if (auto *cell = cellForItem(ip))
        cell->setSelected(true);
    if (position != ScrollPosition::None)
        scrollToItem(ip, position, animated);
}

void CollectionView::deselectItem(const IndexPath &ip, bool) {
    if (m_selected == ip)
        m_selected.reset();
    if (auto *cell = cellForItem(ip))
        cell->setSelected(false);
}

void CollectionView::scrollToItem(const IndexPath &ip, ScrollPosition position, bool animated) {
    // Brings the counts and the layout up to date first, so that the frame read below is current.
    layoutContent();
    const auto a = m_layout->layoutAttributesForItem(ip);
    if (!a)
        return;
    const QRectF f = a->frame;
    QPointF o = contentOffset();
    switch (position) {
    case ScrollPosition::None:
        scrollRectToVisible(f, animated);
        return;
    case ScrollPosition::Top:
        o.setY(f.top());
        break;
    case ScrollPosition::CenteredVertically:
        // An item from 1000 to 1100 in a view 600 high gives 1050 - 300 = 750.
        o.setY(f.center().y() - height() / 2.0);
        break;
    case ScrollPosition::Bottom:
        o.setY(f.bottom() - height());
        break;
    case ScrollPosition::Left:
        o.setX(f.left());
        break;
    case ScrollPosition::CenteredHorizontally:
        o.setX(f.center().x() - width() / 2.0);
        break;
    case ScrollPosition::Right:
        o.setX(f.right() - width());
        break;
    }
    const QPointF min = minimumContentOffset();
    const QPointF max = maximumContentOffset();
    // Keeps items near the ends within the scroll range: a wanted 750 with a maximum of 700 stops
    // at 700.
    setContentOffset(QPointF(qBound(min.x(), o.x(), max.x()), qBound(min.y(), o.y(), max.y())),
                     animated);
}

void CollectionView::layoutContent() {
    if (m_layingOut || !m_layout)
        return;
    // Calls made below may lead back here and then return at once. No path may leave before the
    // flag is reset, or later passes would be refused.
    m_layingOut = true;
    if (!m_loaded && m_dataSource) {
        readCounts(); // the first placement loads the data, as the platform does
        m_layoutValid = false;
    }
    if (!m_layoutValid || m_layout->shouldInvalidateLayoutForBoundsChange(m_preparedSize, size())) {
        // Set before prepareLayout, so an invalidation made during it survives for the next pass.
        m_layoutValid = true;
        m_preparedSize = size();
        m_layout->prepareLayout();
        setContentSize(m_layout->collectionViewContentSize());
    }
    const QRectF visible = visibleContentRect();
    QHash<IndexPath, LayoutAttributes> wanted;
    const auto attrs = m_layout->layoutAttributesForElementsInRect(visible);
    for (const LayoutAttributes &a : attrs) {
        // Keeps the data source from being asked for an item beyond the counts it gave.
        if (a.hidden || !a.isItem() || a.indexPath.section >= numberOfSections() ||
            a.indexPath.row >= numberOfItems(a.indexPath.section))
            continue;
        // Touching edges do not count: with 0 to 600 visible, an item starting at 600 gets no
        // cell.
        if (a.frame.intersects(visible))
            wanted.insert(a.indexPath, a);
    }
    // Departed cells go to the pool before new ones are requested, so they can serve again in this
    // same pass.
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (!wanted.contains(it.key())) {
            recycle(it.value());
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    QList<IndexPath> order = wanted.keys();
    // Hash keys have no fixed order; sorting makes the data source see its requests in index path
    // order.
    std::sort(order.begin(), order.end());
    for (const IndexPath &ip : std::as_const(order)) {
        const LayoutAttributes &a = wanted[ip];
        CollectionViewCell *cell = m_visible.value(ip);
        if (!cell && m_dataSource) {
            cell = m_dataSource->cellForItem(this, ip);
            if (!cell)
                continue;
            if (cell->parentWidget() != this)
                cell->setParent(this);
            if (!cell->m_tapped)
                adopt(cell, QString()); // made by the data source itself: not reusable
            // A reused cell comes back deselected, so the selection is applied again here.
            cell->setSelected(m_selected == ip);
            // Entered before willDisplayCell, so the delegate can already look the cell up.
            m_visible.insert(ip, cell);
            addContentSubview(cell, a.frame);
            if (m_delegate)
                m_delegate->willDisplayCell(this, cell, ip);
        } else if (cell) {
            setContentFrame(cell, a.frame);
        }
        cell->applyLayoutAttributes(a);
    }
    m_pool.trim(kReusePoolLimit);
    m_layingOut = false;
}

void CollectionView::cellTapped(CollectionViewCell *cell) {
    const auto ip = indexPathForCell(cell);
    if (!ip || !m_allowsSelection)
        return;
    if (m_delegate && !m_delegate->shouldHighlightItem(this, *ip))
        return;
    if (m_selected && *m_selected != *ip) {
        // A copy, because deselectItem takes a reference and resets m_selected while still using
        // it.
        const IndexPath old = *m_selected;
        deselectItem(old, false);
        if (m_delegate)
            m_delegate->didDeselectItem(this, old);
    }
    // Selected before didSelectItem, so the delegate sees the new state. Tapping the selected item
    // again reports it again.
    selectItem(*ip, false, ScrollPosition::None);
    if (m_delegate)
        m_delegate->didSelectItem(this, *ip);
}

} // namespace ui
