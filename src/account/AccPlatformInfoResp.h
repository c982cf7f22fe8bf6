/*
 * Wraps the contact details in the common reply fields.
 */
#pragma once

#include "account/AccPlatformInfoDM.h"
#include "kit/net/BaseResponse.h"

struct AccPlatformInfoResp : BaseResponse {
    AccPlatformInfoDM data;
};
BOOST_DESCRIBE_STRUCT(AccPlatformInfoResp, (BaseResponse), (data))
