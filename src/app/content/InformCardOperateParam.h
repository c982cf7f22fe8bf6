#pragma once

#include "kit/net/BaseParam.h"

// "information/expense-api/add-collect" (claim) and "del-collect" (removal); `exp_id` is the
// card's text id, unchanged. The reply is a BaseResponse.
struct InformCardOperateParam : BaseParam {
    QString exp_id;

    static InformCardOperateParam forCard(const QString &cardId) {
        InformCardOperateParam param;
        param.exp_id = cardId;
        return param;
    }
};
BOOST_DESCRIBE_STRUCT(InformCardOperateParam, (BaseParam), (exp_id))
