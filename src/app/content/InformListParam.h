#pragma once

#include "kit/net/BasePageParam.h"

// "information/information-api/index": the items of a category or slot, or the user's favourites.
struct InformListParam : BasePageParam {
    qint64 is_top = 0;
    QString cate_id;
    qint64 seat_id = 0;
    qint64 is_hot = 0;
    qint64 collect = 0; // 1: only the signed-in user's favourites
    qint64 support_num = 0;
    QString key_word;
    QString name;
};
BOOST_DESCRIBE_STRUCT(InformListParam, (BasePageParam),
                      (is_top, cate_id, seat_id, is_hot, collect, support_num, key_word, name))
