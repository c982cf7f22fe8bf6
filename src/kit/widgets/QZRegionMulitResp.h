/*
 * Carries the region tree nested: provinces hold cities, and cities hold districts.
 */
#pragma once

#include "kit/net/BaseResponse.h"
#include "kit/widgets/QZRegionProvinceDM.h"

// The whole region tree.
struct QZRegionMulitResp : BaseResponse {
    QList<QZRegionProvinceDM> data;
};
BOOST_DESCRIBE_STRUCT(QZRegionMulitResp, (BaseResponse), (data))
