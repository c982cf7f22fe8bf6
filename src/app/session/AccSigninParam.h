#pragma once

#include "platform/model/RecordTraits.h"

// Password login; stands alone, without token. The captcha fields go only with a login typed on
// the login screen; the silent renewal login leaves them out.
struct AccSigninParam {
    QString scenario = QStringLiteral("login_phone");
    QString phone;
    QString password;
    QString email;
    qint64 is_en = 0;
    QString tu_code; // the captcha characters as typed
    QString rand;    // the captcha's identifier
};
BOOST_DESCRIBE_STRUCT(AccSigninParam, (), (scenario, phone, password, email, is_en, tu_code, rand))
