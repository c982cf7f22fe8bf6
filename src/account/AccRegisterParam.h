#pragma once

#include "platform/model/RecordTraits.h"

// The registration and password-reset request; stands alone, without token. `password` holds
// the password hash when sent; `is_en` is always 0.
struct AccRegisterParam {
    QString scenario = QStringLiteral("register_phone");
    QString code;
    QString phone;
    QString password;
    QString email;
    qint64 is_en = 0;
};
BOOST_DESCRIBE_STRUCT(AccRegisterParam, (), (scenario, code, phone, password, email, is_en))
