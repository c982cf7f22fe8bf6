#pragma once

#include "kit/net/BasePageParam.h"

// "information/information-api/guess-like": items the service recommends.
struct HomeLikeParam : BasePageParam {
    qint64 num = 0; // how many items are wanted
    qint64 is_app = 0;
};
BOOST_DESCRIBE_STRUCT(HomeLikeParam, (BasePageParam), (num, is_app))
