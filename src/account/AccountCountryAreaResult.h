/*
 * Carries one page of countries with its paging numbers; a field left out of the describe list
 * stays invisible to Boost reflection.
 */
#pragma once

#include "account/AccountAreaDM.h"

#include <QList>

// A page of the service's country list.
struct AccountCountryAreaResult {
    qint64 total_pages = 0;
    qint64 now_num = 0;
    qint64 page_num = 0;
    qint64 is_prev = 0;
    qint64 is_next = 0;
    QList<AccountAreaDM> list;
};
BOOST_DESCRIBE_STRUCT(AccountCountryAreaResult, (),
                      (total_pages, now_num, page_num, is_prev, is_next, list))
