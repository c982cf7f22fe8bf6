#pragma once

#include "kit/net/BaseParam.h"

// "notice/notice-api/set-read": marks one message read.
struct MessageComParam : BaseParam {
    QString notice_id;
};
BOOST_DESCRIBE_STRUCT(MessageComParam, (BaseParam), (notice_id))
