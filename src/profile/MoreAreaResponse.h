/*
 * Adds a list of districts to the common reply fields.
 */
#pragma once

#include "kit/net/BaseResponse.h"
#include "profile/MoreAreaDM.h"

struct MoreAreaResponse : BaseResponse {
    QList<MoreAreaDM> data;
};
BOOST_DESCRIBE_STRUCT(MoreAreaResponse, (BaseResponse), (data))
