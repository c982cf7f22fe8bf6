#pragma once

#include "kit/net/BaseParam.h"

// "content/content-api/view": one server-edited page by its number (1 user agreement, 2 about
// us, 3 help centre, 4 terms of service, 5 privacy policy).
struct AccAgreementParam : BaseParam {
    qint64 type = 0; // never negative
    qint64 action_id = 0;
};
BOOST_DESCRIBE_STRUCT(AccAgreementParam, (BaseParam), (type, action_id))
