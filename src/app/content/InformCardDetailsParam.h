#pragma once

#include "app/content/ContentId.h"
#include "kit/net/BaseParam.h"

// "information/expense-api/info": `id` is the card's id as a number.
struct InformCardDetailsParam : BaseParam {
    qint64 id = 0;

    static InformCardDetailsParam forCard(const QString &cardId) {
        InformCardDetailsParam param;
        param.id = ContentId::leadingInteger(cardId);
        return param;
    }
};
BOOST_DESCRIBE_STRUCT(InformCardDetailsParam, (BaseParam), (id))
