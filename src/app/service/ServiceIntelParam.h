#pragma once

#include "kit/net/BaseParam.h"

// "base/intel-api/info": the service's contact record (`type` 0 the service tab, 3 the help page).
struct ServiceIntelParam : BaseParam {
    qint64 type = 0;
    qint64 action_id = 0;
};
BOOST_DESCRIBE_STRUCT(ServiceIntelParam, (BaseParam), (type, action_id))
