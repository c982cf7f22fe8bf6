#pragma once

#include "kit/net/BaseParam.h"

// "banner/banner-api/index": the banners of one slot (3 home, 4 exhibitions, 5 service, 6 travel).
struct BannerAdParam : BaseParam {
    qint64 seat_id = 0;
};
BOOST_DESCRIBE_STRUCT(BannerAdParam, (BaseParam), (seat_id))
