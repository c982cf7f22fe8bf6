#pragma once

#include "app/session/MorePersonalDM.h"
#include "kit/net/BaseResponse.h"

// The reply of "usermember/user-api/view", posted with a plain BaseParam.
struct MorePersonalResp : BaseResponse {
    MorePersonalDM data;
};
BOOST_DESCRIBE_STRUCT(MorePersonalResp, (BaseResponse), (data))
