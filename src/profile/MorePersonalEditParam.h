#pragma once

#include "kit/net/BaseParam.h"

// "usermember/user-api/update-data": the profile fields a screen changes. Texts without a
// value are left out of the form; the integers are always sent.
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
