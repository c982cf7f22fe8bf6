#pragma once

#include "platform/ui/IndexPath.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <optional>

namespace ui {

// Lookups over the cells a list view keeps alive, by index path; shared by the table and the
// collection view.
template <class Cell> QList<IndexPath> visibleIndexPaths(const QHash<IndexPath, Cell *> &visible) {
    QList<IndexPath> list = visible.keys();
    std::sort(list.begin(), list.end());
    return list;
}

template <class Cell> QList<Cell *> visibleCellsInOrder(const QHash<IndexPath, Cell *> &visible) {
    QList<Cell *> cells;
    for (const IndexPath &ip : visibleIndexPaths(visible))
        cells.append(visible.value(ip));
    return cells;
}

template <class Cell>
std::optional<IndexPath> indexPathOfCell(const QHash<IndexPath, Cell *> &visible,
                                         const Cell *cell) {
    for (auto it = visible.cbegin(); it != visible.cend(); ++it) {
        if (it.value() == cell)
            return it.key();
    }
    return std::nullopt;
}

} // namespace ui
