/*
 * Cuts one page out of a JSON array by the call's paging fields and wraps it in a short or a full
 * result. of() keeps the start at 0 or above and the size within 1 to 100.
 */
#include "ListPage.h"

namespace sample {

namespace {
constexpr qint64 kDefaultPageSize = 20;
constexpr qint64 kMaxPageSize = 100;
} // namespace

ListPage ListPage::of(const QJsonArray &all, const Call &call) {
    ListPage page;
    page.total = all.size();
    page.startPage = qMax<qint64>(0, call.number(QStringLiteral("start_page"), 0));
    const qint64 size = call.number(QStringLiteral("pages"), kDefaultPageSize);
    page.pageSize = size > 0 ? qMin(size, kMaxPageSize) : kDefaultPageSize;
    // Overflow-safe: a page beyond the end is empty.
    if (page.startPage < page.total / page.pageSize + 1) {
        // With 45 rows in pages of 20, page 2 starts at row 40 and holds the last 5.
        const qint64 first = page.startPage * page.pageSize;
        for (qint64 i = first; i < page.total && i < first + page.pageSize; ++i)
            page.rows.append(all.at(i));
    }
    return page;
}

QJsonObject ListPage::shortResult() const {
    return QJsonObject{{QStringLiteral("total_pages"), total}, {QStringLiteral("list"), rows}};
}

QJsonObject ListPage::fullResult() const {
    // Rounds up: 45 rows in pages of 20 give (45 + 19) / 20 = 3 pages, and an empty list gives 0.
    // The page size must not be 0.
    const qint64 pageCount = (total + pageSize - 1) / pageSize;
    return QJsonObject{
        {QStringLiteral("total_pages"), total},
        {QStringLiteral("now_num"), startPage},
        {QStringLiteral("page_num"), pageCount},
        {QStringLiteral("is_prev"), startPage > 0 ? 1 : 0},
        {QStringLiteral("is_next"), startPage + 1 < pageCount ? 1 : 0},
        {QStringLiteral("list"), rows},
    };
}

} // namespace sample
