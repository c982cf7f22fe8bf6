#pragma once

#include "account/WXTokenModel.h"

// WeChat's answer to the code-to-token query. A refused query carries `errcode` and `errmsg`
// in place of the token.
struct WXTokenResponse : WXTokenModel {
    QString unionid;
    qint64 errcode = 0;
    QString errmsg;
};
BOOST_DESCRIBE_STRUCT(WXTokenResponse, (WXTokenModel), (unionid, errcode, errmsg))
