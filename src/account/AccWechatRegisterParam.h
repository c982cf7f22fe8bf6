#pragma once

#include "platform/model/RecordTraits.h"

// Registers a WeChat identity with a phone number; stands alone, without token. Nothing sets
// `password` or `is_en`: the first is never sent, the second always sent as 0.
struct AccWechatRegisterParam {
    QString scenario = QStringLiteral("register_wechat_phone");
    QString openid;
    QString phone;
    QString code;
    QString password;
    qint64 is_en = 0;
};
BOOST_DESCRIBE_STRUCT(AccWechatRegisterParam, (), (scenario, openid, phone, code, password, is_en))
