#pragma once

#include "platform/model/RecordTraits.h"

// Login with a WeChat identity.
struct AccLoginWechatParam {
    QString scenario = QStringLiteral("login_wechat");
    QString openid;
};
BOOST_DESCRIBE_STRUCT(AccLoginWechatParam, (), (scenario, openid))
