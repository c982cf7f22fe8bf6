#pragma once

#include "kit/net/BaseParam.h"

// "usermember/user-api/update-data": a profile change. Texts left unset are not sent, so each
// editor sends only the fields it changes; the reply is a BaseResponse.
struct MorePersonalEditParam : BaseParam {
    QString head_url;
    QString phone;
    qint64 sex = 0;
    QString nickname;
    QString countries;
    QString address;
    qint64 wechate = 0;
};
BOOST_DESCRIBE_STRUCT(MorePersonalEditParam, (BaseParam),
                      (head_url, phone, sex, nickname, countries, address, wechate))
