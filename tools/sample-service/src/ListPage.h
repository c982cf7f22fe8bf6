#pragma once

#include "Call.h"

#include <QJsonArray>
#include <QJsonObject>

namespace sample {

// One page of a list, cut by the call's `start_page` (page index from 0) and `pages` (page size,
// 20 when absent or not positive). `total_pages` counts the rows of the whole list: the app
// offers more rows while it holds fewer than that.
struct ListPage {
    QJsonArray rows;
    qint64 total = 0;
    qint64 startPage = 0;
    qint64 pageSize = 20;

    static ListPage of(const QJsonArray &all, const Call &call);

    // {"total_pages", "list"}: the information list and the banners.
    QJsonObject shortResult() const;
    // All six paging fields: categories, follow-up links, cards, search results.
    QJsonObject fullResult() const;
};

} // namespace sample
