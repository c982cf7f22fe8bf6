#pragma once

#include "kit/net/BasePageParam.h"

#include <optional>

// "information/expense-api/index": the cards of a category, or the user's own cards.
struct InformExpendParam : BasePageParam {
    QString cate_id;
    std::optional<qint64> is_top; // 1 for the home card section; left out unless set
    qint64 collect = 0;           // 1: only the cards the user has received
    QString key_word;
    qint64 is_over = 0; // 1: only expired cards; 0: cards not expired
};
BOOST_DESCRIBE_STRUCT(InformExpendParam, (BasePageParam),
                      (cate_id, is_top, collect, key_word, is_over))
