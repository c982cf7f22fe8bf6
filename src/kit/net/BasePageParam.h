#pragma once

#include "kit/net/BaseParam.h"

struct BasePageParam : BaseParam {
    qint64 start_page = 0; // page index from 0
    qint64 pages = 20;     // page size
};
BOOST_DESCRIBE_STRUCT(BasePageParam, (BaseParam), (start_page, pages))
