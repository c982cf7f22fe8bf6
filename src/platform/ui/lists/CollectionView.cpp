/*
 * Shows the items of a data source at the frames a layout object computes. Reloads refresh the
 * cached counts and recycle cells, then end in layoutContent(), which prepares the layout if
 * needed, asks it for the elements in the visible rectangle and hands the resulting paths to
 * placeVisible(). The m_layoutValid flag decides whether the layout prepares again, and
 * m_layingOut keeps a pass from starting inside another. Taps come back through tapHandlers(),
 * which forwards them to the delegate.
 */
#include "platform/ui/lists/CollectionView.h"

#include "platform/ui/core/UiLog.h"
#include "platform/ui/lists/CollectionViewCell.h"
#include "platform/ui/lists/CollectionViewDataSource.h"
#include "platform/ui/lists/CollectionViewDelegate.h"

#include <algorithm>

namespace ui {

CollectionView::CollectionView(std::unique_ptr<CollectionViewLayout> layout, QWidget *parent)
    : CellListView(parent) {
    // This already runs a layout pass. There is no data source yet, so the layout is prepared with
    // zero sections and m_loaded stays false.
    setCollectionViewLayout(std::move(layout));
}

CollectionView::~CollectionView() {
    // The layout is a member and outlives this body, so its pointer back to the view is cleared
    // before the view's members go.
    if (m_layout)
        m_layout->m_collectionView = nullptr;
}

void CollectionView::setCollectionViewLayout(std::unique_ptr<CollectionViewLayout> layout) {
    Q_ASSERT(layout);
    m_layout = std::move(layout);
    m_layout->m_collectionView = this;
    invalidateLayout();
}

void CollectionView::setDelegate(CollectionViewDelegate *delegate) {
    m_delegate = delegate;
    // The same object also serves as the scroll view's delegate, so replacing it here replaces
    // both roles.
    setScrollDelegate(delegate);
}

void CollectionView::registerClass(const QString &identifier, CellFactory factory) {
    registerCellFactory(identifier,
                        [factory = std::move(factory)](QWidget *parent) -> ReusableCell * {
                            return factory(parent);
                        });
}

CollectionViewCell *CollectionView::dequeueReusableCell(const QString &identifier,
                                                        const IndexPath &) {
    // The cast relies on registerClass() taking only factories that return a CollectionViewCell.
    return static_cast<CollectionViewCell *>(dequeueCell(identifier));
}

CollectionViewCell *CollectionView::cellForItem(const IndexPath &ip) const {
    return static_cast<CollectionViewCell *>(visibleCell(ip));
}

void CollectionView::readCounts() {
    // Set even without a data source: after such a read, layoutContent() no longer loads by
    // itself, and a data source set later is read by the next reload.
    m_loaded = true;
    m_counts.clear();
    const int sections = m_dataSource ? qMax(0, m_dataSource->numberOfSections(this)) : 0;
    for (int s = 0; s < sections; ++s)
        m_counts.append(qMax(0, m_dataSource->numberOfItems(this, s)));
}

void CollectionView::invalidateLayout() {
    // During a pass only the flag is cleared, and the next pass prepares the layout again.
    m_layoutValid = false;
    if (!m_layingOut)
        layoutContent();
}

void CollectionView::reloadData() {
    recycleAllVisible();
    readCounts();
    // Must follow readCounts(), as it tests against the new counts: with 4 items left in a
    // section, a selection at row 4 is dropped and one at row 3 stays.
    clearSelectionIf([this](const IndexPath &ip) {
        return ip.section >= numberOfSections() || ip.row >= numberOfItems(ip.section);
    });
    invalidateLayout();
}

void CollectionView::reloadSections(const QList<int> &sections) {
    recycleVisibleIf([&sections](const IndexPath &ip) { return sections.contains(ip.section); });
    const QList<int> before = m_counts;
    readCounts();
    // A changed number of sections can shift the paths of all kept cells, so everything is
    // reloaded. If only item counts changed, cells of the other sections are kept and the layout
    // prepares again.
    if (before.size() != m_counts.size()) {
        reloadData();
        return;
    }
    invalidateLayout();
}

void CollectionView::reloadItems(const QList<IndexPath> &items) {
    for (const IndexPath &ip : items)
        recycleVisible(ip);
    const QList<int> before = m_counts;
    readCounts();
    // Any change in the counts leads to a full reload. With equal counts the prepared layout is
    // still good, so the pass only replaces the recycled cells.
    if (before != m_counts) {
        reloadData();
        return;
    }
    layoutContent();
}

QList<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    return visibleIndexPaths();
}

QList<CollectionViewCell *> CollectionView::visibleCells() const {
    return visibleCellsAs<CollectionViewCell>();
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell *cell) const {
    return indexPathOfVisibleCell(cell);
}

std::optional<IndexPath> CollectionView::indexPathForItemAt(const QPointF &p) const {
    // The layout is asked with a small non-empty rectangle around the point; the exact test below
    // then drops elements that only touch that rectangle.
    const auto attrs = m_layout->layoutAttributesForElementsInRect(QRectF(p, QSizeF(1, 1)));
    for (const LayoutAttributes &a : attrs) {
        if (a.isItem() && a.frame.contains(p))
            return a.indexPath;
    }
    return std::nullopt;
}

void CollectionView::selectItem(const IndexPath &ip, bool animated, ScrollPosition position) {
    // Selecting from code does not call didSelectItem; only a tap does. The animated flag affects
    // the scroll alone.
    markSelected(ip, false);
    if (position != ScrollPosition::None)
        scrollToItem(ip, position, animated);
}

void CollectionView::deselectItem(const IndexPath &ip, bool) {
    markDeselected(ip, false);
}

void CollectionView::scrollToItem(const IndexPath &ip, ScrollPosition position, bool animated) {
    // Brings counts and frames up to date before the item's frame is read. Called from within a
    // pass, it returns at once and the current frames are used.
    layoutContent();
    const auto a = m_layout->layoutAttributesForItem(ip);
    if (!a)
        return;
    const QRectF f = a->frame;
    QPointF o = contentOffset();
    // For an item 100 high at y 500 in a view 300 high, Top gives 500, CenteredVertically 550 -
    // 150 = 400 and Bottom 600 - 300 = 300. The other axis keeps its current offset.
    switch (position) {
    case ScrollPosition::None:
        scrollRectToVisible(f, animated);
        return;
    case ScrollPosition::Top:
        o.setY(f.top());
        break;
    case ScrollPosition::CenteredVertically:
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
    // Keeps the target within the scroll range: if the largest y offset is 350, the Top target of
    // 500 becomes 350.
    const QPointF min = minimumContentOffset();
    const QPointF max = maximumContentOffset();
    setContentOffset(QPointF(qBound(min.x(), o.x(), max.x()), qBound(min.y(), o.y(), max.y())),
                     animated);
}

void CollectionView::layoutContent() {
    // Setting the content size, the data source and the delegate can all lead back here, and a
    // nested pass would change m_visible while placeVisible() works on it.
    if (m_layingOut || !m_layout)
        return;
    m_layingOut = true;
    if (!m_loaded && m_dataSource) {
        readCounts(); // the first placement loads the data, as the platform does
        // The layout may already have been prepared with no items, as happens in the constructor.
        m_layoutValid = false;
    }
    if (!m_layoutValid || m_layout->shouldInvalidateLayoutForBoundsChange(m_preparedSize, size())) {
        // Set before prepareLayout(), so an invalidation raised while preparing is not overwritten
        // and takes effect in the next pass.
        m_layoutValid = true;
        m_preparedSize = size();
        m_layout->prepareLayout();
        setContentSize(m_layout->collectionViewContentSize());
    }
    const QRectF visible = visibleContentRect();
    QHash<IndexPath, LayoutAttributes> wanted;
    const auto attrs = m_layout->layoutAttributesForElementsInRect(visible);
    for (const LayoutAttributes &a : attrs) {
        // The layout may return elements that are not items, or paths beyond the current counts;
        // the data source must not be asked for those.
        if (a.hidden || !a.isItem() || a.indexPath.section >= numberOfSections() ||
            a.indexPath.row >= numberOfItems(a.indexPath.section))
            continue;
        // A frame that only touches the edge does not intersect: with y from 0 to 300 in sight, an
        // item starting at 300 gets no cell.
        if (a.frame.intersects(visible))
            wanted.insert(a.indexPath, a);
    }
    // A hash has no useful order, so the paths are sorted to make cells in index path order.
    QList<IndexPath> order = wanted.keys();
    std::sort(order.begin(), order.end());
    // The lambdas hold wanted by reference, which works because placeVisible() calls them before
    // it returns and does not keep them.
    placeVisible(
        order,
        {.makeCell = [this](const IndexPath &ip) -> ReusableCell * {
             return m_dataSource ? m_dataSource->cellForItem(this, ip) : nullptr;
         },
         .frameFor = [&wanted](const IndexPath &ip) { return wanted[ip].frame; },
         .cellAdded =
             [this](ReusableCell *cell, const IndexPath &ip) {
                 if (m_delegate)
                     m_delegate->willDisplayCell(this, static_cast<CollectionViewCell *>(cell), ip);
             },
         .cellPlaced =
             [&wanted](ReusableCell *cell, const IndexPath &ip) {
                 static_cast<CollectionViewCell *>(cell)->applyLayoutAttributes(wanted[ip]);
             }});
    // Every way out after the flag is set must pass here, or all later passes would return at
    // once.
    m_layingOut = false;
}

CellListView::TapHandlers CollectionView::tapHandlers() {
    // Without a delegate every item can be highlighted. The select step uses ScrollPosition::None,
    // so a tap does not move the content.
    return {.shouldHighlight =
                [this](const IndexPath &ip) {
                    return !m_delegate || m_delegate->shouldHighlightItem(this, ip);
                },
            .didDeselect =
                [this](const IndexPath &ip) {
                    if (m_delegate)
                        m_delegate->didDeselectItem(this, ip);
                },
            .select = [this](const IndexPath &ip) { selectItem(ip, false, ScrollPosition::None); },
            .didSelect =
                [this](const IndexPath &ip) {
                    if (m_delegate)
                        m_delegate->didSelectItem(this, ip);
                }};
}

} // namespace ui
