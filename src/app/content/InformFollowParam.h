#pragma once

#include "kit/net/BasePageParam.h"

// "information/information-follow-api/index": the follow-up links of an item, `inid` its text id.
struct InformFollowParam : BasePageParam {
    QString inid;

    static InformFollowParam forItem(const QString &itemId) {
        InformFollowParam param;
        param.inid = itemId;
        return param;
    }
};
BOOST_DESCRIBE_STRUCT(InformFollowParam, (BasePageParam), (inid))
