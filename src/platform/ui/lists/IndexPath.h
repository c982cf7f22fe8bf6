/*
 * A plain value that names a place in a list and serves as a sorted or hashed key.
 */
#pragma once

#include <QHashFunctions>

namespace ui {

// A row (table) or item (collection) in a section.
struct IndexPath {
    int section = 0;
    int row = 0;

    int item() const { return row; }
    static IndexPath forRow(int row, int section) { return {section, row}; }
    static IndexPath forItem(int item, int section) { return {section, item}; }

    friend bool operator==(const IndexPath &, const IndexPath &) = default;
    // Compares section before row, so {0, 9} sorts ahead of {1, 0}.
    friend auto operator<=>(const IndexPath &, const IndexPath &) = default;
};

inline size_t qHash(const IndexPath &ip, size_t seed = 0) {
    return qHashMulti(seed, ip.section, ip.row);
}

} // namespace ui
