#pragma once

#include <QtGlobal>

// Where item i of a horizontally paged grid stands when each page holds rowCount rows of
// itemCountPerRow items, filled row by row and the pages side by side: its column counted across
// all pages, and its row on its own page. Whole-number divisions; a divisor of 0 gives 0.
struct PagedGridPosition {
    quint64 column = 0;
    quint64 row = 0;

    static PagedGridPosition ofItem(quint64 item, quint64 rowCount, quint64 itemCountPerRow);
};
