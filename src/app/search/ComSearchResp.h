/*
 * Types the reply to a category search: `data` holds the paging counters and, beside them, the
 * categories found.
 */
#pragma once

#include "app/content/PageResult.h"
#include "app/search/ComSearchDM.h"
#include "kit/net/BaseResponse.h"

struct ComSearchList : PageResult {
    QList<ComSearchDM> list;
};
BOOST_DESCRIBE_STRUCT(ComSearchList, (PageResult), (list))

struct ComSearchResp : BaseResponse {
    ComSearchList data;
};
BOOST_DESCRIBE_STRUCT(ComSearchResp, (BaseResponse), (data))
