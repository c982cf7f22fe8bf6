/*
 * Carries the token reply's openid and access token onward.
 */
#pragma once

#include "platform/model/RecordTraits.h"

// The WeChat user-info query.
struct WXUserInfoParam {
    QString openid;
    QString access_token;
};
BOOST_DESCRIBE_STRUCT(WXUserInfoParam, (), (openid, access_token))
