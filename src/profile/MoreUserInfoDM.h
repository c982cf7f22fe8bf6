#pragma once

#include "platform/model/RecordTraits.h"

// A short profile of the same family as MorePersonalDM.
struct MoreUserInfoDM {
    QString uid;
    QString head_url;
    QString nickname;
    QString phone;
};
BOOST_DESCRIBE_STRUCT(MoreUserInfoDM, (), (uid, head_url, nickname, phone))
