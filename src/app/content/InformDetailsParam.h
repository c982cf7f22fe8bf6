#pragma once

#include "kit/net/BaseParam.h"

// "information/information-api/info": the item's `id` and `seat_id`, texts sent unchanged.
struct InformDetailsParam : BaseParam {
    QString id;
    QString seat_id;

    static InformDetailsParam forItem(const QString &itemId, const QString &itemSeatId) {
        InformDetailsParam param;
        param.id = itemId;
        param.seat_id = itemSeatId;
        return param;
    }
};
BOOST_DESCRIBE_STRUCT(InformDetailsParam, (BaseParam), (id, seat_id))
