/*
 * Holds the request fields of a code login; a new member must also join the described list.
 */
#pragma once

#include "platform/model/RecordTraits.h"

// Login with an SMS code.
struct AccLoginQuickParam {
    QString scenario = QStringLiteral("login_code");
    QString phone;
    QString code;
    qint64 is_en = 0;
};
BOOST_DESCRIBE_STRUCT(AccLoginQuickParam, (), (scenario, phone, code, is_en))
