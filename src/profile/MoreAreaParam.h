#pragma once

#include "kit/net/BaseParam.h"

// A district list under a parent district.
struct MoreAreaParam : BaseParam {
    qint64 upid = 0;
    qint64 data_type = 0;
};
BOOST_DESCRIBE_STRUCT(MoreAreaParam, (BaseParam), (upid, data_type))
