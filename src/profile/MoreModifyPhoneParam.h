#pragma once

#include "kit/net/BaseParam.h"

// "usermember/user-api/change-phone": the new number and the SMS code sent to it.
struct MoreModifyPhoneParam : BaseParam {
    QString code;
    QString phone;
};
BOOST_DESCRIBE_STRUCT(MoreModifyPhoneParam, (BaseParam), (code, phone))
