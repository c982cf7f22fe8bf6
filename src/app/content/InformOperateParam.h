#pragma once

#include "app/content/ContentId.h"
#include "kit/net/BaseParam.h"

// "information/information-api/add-collect" and "del-collect"; the reply is a BaseResponse.
struct InformOperateParam : BaseParam {
    qint64 inid = 0; // the item's id as a number
    qint64 type = kTypeInformation;

    static constexpr qint64 kTypeInformation = 3;

    static InformOperateParam forItem(const QString &itemId) {
        InformOperateParam param;
        param.inid = ContentId::leadingInteger(itemId);
        return param;
    }
};
BOOST_DESCRIBE_STRUCT(InformOperateParam, (BaseParam), (inid, type))
