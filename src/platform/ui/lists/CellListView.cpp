/*
 * Keeps cells for the wanted index paths and recycles the rest. A subclass passes the wanted paths
 * to placeVisible(); missing cells come from its makeCell, which can draw on the pool through
 * dequeueCell(), and dropped cells leave through recycle(). The selection is stored as a path,
 * apart from the cells, so it survives its cell going out of sight. Taps arrive through the
 * callback given in adopt() and run the subclass's handlers.
 */
#include "platform/ui/lists/CellListView.h"

#include "platform/ui/core/UiLog.h"
#include "platform/ui/lists/ReusableCell.h"

#include <algorithm>

namespace ui {

CellListView::CellListView(QWidget *parent)
    : ScrollView(parent) {}

void CellListView::registerCellFactory(const QString &identifier,
                                       std::function<ReusableCell *(QWidget *)> factory) {
    m_pool.registerFactory(identifier, std::move(factory));
}

void CellListView::adopt(ReusableCell *cell, const QString &identifier) {
    // The callbacks may run after either object is gone. A QPointer turns null when its object is
    // destroyed, and the callback then does nothing.
    QPointer<CellListView> self(this);
    QPointer<ReusableCell> guard(cell);
    cell->adopt(
        identifier, [self] { return self && self->m_allowsSelection; },
        [self, guard] {
            if (self && guard)
                self->cellTapped(guard);
        });
}

ReusableCell *CellListView::dequeueCell(const QString &identifier) {
    if (ReusableCell *cell = m_pool.take(identifier)) {
        cell->prepareForReuse();
        return cell;
    }
    ReusableCell *cell = m_pool.make(identifier, this);
    if (!cell) {
        qCWarning(lcUi) << "no cell class registered for" << identifier;
        return nullptr;
    }
    adopt(cell, identifier);
    cell->hide();
    return cell;
}

QList<IndexPath> CellListView::visibleIndexPaths() const {
    QList<IndexPath> list = m_visible.keys();
    std::sort(list.begin(), list.end());
    return list;
}

std::optional<IndexPath> CellListView::indexPathOfVisibleCell(const ReusableCell *cell) const {
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        if (it.value() == cell)
            return it.key();
    }
    return std::nullopt;
}

void CellListView::recycle(ReusableCell *cell) {
    removeContentSubview(cell);
    cell->hide();
    cell->cancelPress();
    // A cell without an identifier has no pool to return to. deleteLater() waits for the event
    // loop, so a cell recycled during its own tap is not destroyed under the running handler.
    if (cell->reuseIdentifier().isEmpty())
        cell->deleteLater();
    else
        m_pool.put(cell->reuseIdentifier(), cell);
}

void CellListView::recycleAllVisible() {
    const auto cells = m_visible.values();
    // Emptied before the cells are recycled, so code reached from recycle() no longer finds them
    // as visible.
    m_visible.clear();
    for (ReusableCell *cell : cells)
        recycle(cell);
}

void CellListView::recycleVisibleIf(const std::function<bool(const IndexPath &)> &drop) {
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (drop(it.key())) {
            recycle(it.value());
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
}

void CellListView::recycleVisible(const IndexPath &ip) {
    if (ReusableCell *cell = m_visible.take(ip))
        recycle(cell);
}

void CellListView::placeVisible(const QList<IndexPath> &wanted, const Placement &placement) {
    // Recycling comes before making, so a cell that has just left can serve a new path in the same
    // pass.
    recycleVisibleIf([&wanted](const IndexPath &ip) { return !wanted.contains(ip); });
    for (const IndexPath &ip : wanted) {
        ReusableCell *cell = m_visible.value(ip);
        if (!cell) {
            cell = placement.makeCell(ip);
            // A path without a cell stays out of m_visible, so the next placement that wants it
            // asks again.
            if (!cell)
                continue;
            if (cell->parentWidget() != this)
                cell->setParent(this);
            if (!cell->m_tapped)
                adopt(cell, QString()); // made by the data source itself: not reusable
            // A reused cell may carry the state of its former path. With no selection, m_selected
            // equals no path and the cell is unselected.
            cell->setSelected(m_selected == ip);
            m_visible.insert(ip, cell);
            addContentSubview(cell, placement.frameFor(ip));
            placement.cellAdded(cell, ip);
        } else {
            setContentFrame(cell, placement.frameFor(ip));
        }
        if (placement.cellPlaced)
            placement.cellPlaced(cell, ip);
    }
    m_pool.trim(kReusePoolLimit);
}

void CellListView::clearSelectionIf(const std::function<bool(const IndexPath &)> &gone) {
    if (m_selected && gone(*m_selected))
        m_selected.reset();
}

void CellListView::markSelected(const IndexPath &ip, bool animated) {
    if (m_selected && *m_selected != ip) {
        // The old cell may be out of sight; placeVisible() sets the state when a cell is made for
        // that path again.
        if (auto *old = visibleCell(*m_selected))
            old->setSelected(false, animated);
    }
    m_selected = ip;
    if (auto *cell = visibleCell(ip))
        cell->setSelected(true, animated);
}

void CellListView::markDeselected(const IndexPath &ip, bool animated) {
    if (m_selected == ip)
        m_selected.reset();
    if (auto *cell = visibleCell(ip))
        cell->setSelected(false, animated);
}

void CellListView::cellTapped(ReusableCell *cell) {
    // The path is looked up at tap time, because a reused cell can stand for another item than
    // when it was adopted.
    const auto ip = indexPathOfVisibleCell(cell);
    if (!ip || !m_allowsSelection)
        return;
    const TapHandlers on = tapHandlers();
    if (!on.shouldHighlight(*ip))
        return;
    // Tapping the selected item again skips the deselection but still runs select and didSelect.
    if (m_selected && *m_selected != *ip) {
        // This must be a copy: markDeselected() resets m_selected and then still uses its
        // argument.
        const IndexPath old = *m_selected;
        markDeselected(old, false);
        on.didDeselect(old);
    }
    on.select(*ip);
    on.didSelect(*ip);
}

} // namespace ui
