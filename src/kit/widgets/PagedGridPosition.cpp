/*
 * Finds the page by whole division, then the cell on it: with 2 rows of 4, item 13 is on page 1,
 * at column 1 + 4 = 5 and row 3 - 2 = 1.
 */
#include "kit/widgets/PagedGridPosition.h"

namespace {

quint64 divided(quint64 a, quint64 b) {
    return b == 0 ? 0 : a / b;
}

quint64 remainder(quint64 a, quint64 b) {
    return b == 0 ? 0 : a % b;
}

} // namespace

PagedGridPosition PagedGridPosition::ofItem(quint64 item, quint64 rowCount,
                                            quint64 itemCountPerRow) {
    const quint64 n = itemCountPerRow;
    const quint64 page = divided(item, rowCount * n);
    return {remainder(item, n) + n * page, divided(item, n) - rowCount * page};
}
