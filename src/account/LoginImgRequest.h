/*
 * Wraps a captcha record as a reply type, described to Boost with its base.
 */
#pragma once

#include "account/LoginImgResult.h"
#include "kit/net/BaseResponse.h"

// The reply of "base/code-api/get-code".
struct LoginImgRequest : BaseResponse {
    LoginImgResult data;
};
BOOST_DESCRIBE_STRUCT(LoginImgRequest, (BaseResponse), (data))
