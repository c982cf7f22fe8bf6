#pragma once

#include "platform/model/RecordTraits.h"

// The Weibo user query.
struct WeiboUserParam {
    QString uid;
    QString access_token;
};
BOOST_DESCRIBE_STRUCT(WeiboUserParam, (), (uid, access_token))
