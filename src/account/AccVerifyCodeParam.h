#pragma once

#include "platform/model/RecordTraits.h"

// The SMS-code request (and the dialog's captcha request); stands alone, without token.
// `cType` is always sent as 0: setting a kind through setCType fills `type` instead.
struct AccVerifyCodeParam {
    QString type;
    QString phone;
    QString phone_code;
    qint64 is_en = 0;
    QString tu_code;
    QString rand;
    qint64 cType = 0;

    // 1 login, 2 reset, 3 register, 4 phone change, 5 phone binding; other kinds leave `type`.
    void setCType(qint64 kind);
};
BOOST_DESCRIBE_STRUCT(AccVerifyCodeParam, (),
                      (type, phone, phone_code, is_en, tu_code, rand, cType))
