#pragma once

#include "account/WXTokenModel.h"

// WeChat's answer to the token refresh query.
struct WXRefreshTokenResp : WXTokenModel {};
BOOST_DESCRIBE_STRUCT(WXRefreshTokenResp, (WXTokenModel), ())
