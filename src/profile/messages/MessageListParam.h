#pragma once

#include "kit/net/BasePageParam.h"

// "notice/notice-api/index": a page of the signed-in user's messages of the given types.
struct MessageListParam : BasePageParam {
    QList<qint64> type_arr; // sent as repeated "type_arr[]" pairs
};
BOOST_DESCRIBE_STRUCT(MessageListParam, (BasePageParam), (type_arr))
