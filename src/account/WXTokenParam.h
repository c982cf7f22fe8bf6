/*
 * Carries the fields that wxUserInfoWithCode fills in for the token request.
 */
#pragma once

#include "platform/model/RecordTraits.h"

// The WeChat code-to-token query.
struct WXTokenParam {
    QString appid;
    QString secret;
    QString code;
    QString grant_type;
};
BOOST_DESCRIBE_STRUCT(WXTokenParam, (), (appid, secret, code, grant_type))
