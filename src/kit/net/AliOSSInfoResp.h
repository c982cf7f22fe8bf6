/*
 * Adds the object-store settings as `data` beside the inherited error fields.
 */
#pragma once

#include "kit/net/AliOSSInfoDM.h"
#include "kit/net/BaseResponse.h"

// The reply of "base/oss-api/info".
struct AliOSSInfoResp : BaseResponse {
    AliOSSInfoDM data;
};
BOOST_DESCRIBE_STRUCT(AliOSSInfoResp, (BaseResponse), (data))
