#pragma once

#include "platform/model/RecordTraits.h"

// A Weibo user with the fields of WeiboUserInfo; kept for callers that map Weibo users apart.
struct WBUserInfo {
    QString id;
    QString screen_name;
    QString name;
    QString location;
    QString profile_url;
    QString gender;
    qint64 province = 0;
    qint64 city = 0;
};
BOOST_DESCRIBE_STRUCT(WBUserInfo, (),
                      (id, screen_name, name, location, profile_url, gender, province, city))
