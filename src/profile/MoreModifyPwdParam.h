#pragma once

#include "kit/net/BaseParam.h"

// "usermember/user-api/reset-pass-old". The password form keeps the typed texts in one of these;
// the request is a second one holding the two hashes and no confirmation.
struct MoreModifyPwdParam : BaseParam {
    QString old_pass;
    QString password;
    QString confirm_pass;
};
BOOST_DESCRIBE_STRUCT(MoreModifyPwdParam, (BaseParam), (old_pass, password, confirm_pass))
