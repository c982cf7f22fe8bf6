#pragma once

#include "platform/model/RecordTraits.h"

// The fields of a WeChat token reply.
struct WXTokenModel {
    qint64 expires_in = 0;
    QString access_token;
    QString refresh_token;
    QString openid;
    QString scope;
};
BOOST_DESCRIBE_STRUCT(WXTokenModel, (), (expires_in, access_token, refresh_token, openid, scope))
