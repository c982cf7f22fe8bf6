#pragma once

#include "platform/model/RecordTraits.h"

// The WeChat user record that the WeChat sign-in hands to the login screen.
struct WXUserInfo {
    QString openid;
    QString city;
    QString country;
    QString nickname;
    QString headimgurl;
    QString unionid;
    QString province;
    qint64 sex = 0;
};
BOOST_DESCRIBE_STRUCT(WXUserInfo, (),
                      (openid, city, country, nickname, headimgurl, unionid, province, sex))
