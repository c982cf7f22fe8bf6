#pragma once

#include "platform/model/RecordTraits.h"

// Weibo's answer to the user query. A refused query carries `error_code` and `error` instead.
struct WeiboUserInfo {
    QString id;
    QString screen_name;
    QString name;
    QString location;
    QString profile_url;
    QString gender;
    qint64 province = 0;
    qint64 city = 0;
    qint64 error_code = 0;
    QString error;
};
BOOST_DESCRIBE_STRUCT(WeiboUserInfo, (),
                      (id, screen_name, name, location, profile_url, gender, province, city,
                       error_code, error))
