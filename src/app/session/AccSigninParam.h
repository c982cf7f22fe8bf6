#pragma once

#include "platform/model/RecordTraits.h"

// Password login; stands alone, without token.
struct AccSigninParam {
    QString scenario = QStringLiteral("login_phone");
    QString phone;
    QString password;
    QString email;
    qint64 is_en = 0;
};
BOOST_DESCRIBE_STRUCT(AccSigninParam, (), (scenario, phone, password, email, is_en))
