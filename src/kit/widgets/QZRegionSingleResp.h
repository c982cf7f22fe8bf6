#pragma once

#include "kit/net/BaseResponse.h"
#include "kit/widgets/QZRegionDM.h"

// One flat level of regions.
struct QZRegionSingleResp : BaseResponse {
    QList<QZRegionDM> data;
};
BOOST_DESCRIBE_STRUCT(QZRegionSingleResp, (BaseResponse), (data))
