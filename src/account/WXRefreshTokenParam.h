#pragma once

#include "platform/model/RecordTraits.h"

// The WeChat token refresh query; the caller fills `appid` and `refresh_token`.
struct WXRefreshTokenParam {
    QString appid;
    QString grant_type = QStringLiteral("refresh_token");
    QString refresh_token;
};
BOOST_DESCRIBE_STRUCT(WXRefreshTokenParam, (), (appid, grant_type, refresh_token))
