#pragma once

#include "platform/model/RecordTraits.h"

// The paging counters of a paged result in `data`. Only `total_pages` is read: a list offers
// more rows while it holds fewer rows than it.
struct PageResult {
    qint64 total_pages = 0;
    qint64 now_num = 0;
    qint64 page_num = 0;
    qint64 is_prev = 0;
    qint64 is_next = 0;

    static bool offersMoreRows(qsizetype heldRows, qint64 totalPages) {
        return qint64(heldRows) < totalPages;
    }
};
BOOST_DESCRIBE_STRUCT(PageResult, (), (total_pages, now_num, page_num, is_prev, is_next))
