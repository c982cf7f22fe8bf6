/*
 * Wraps one server-edited page in the common reply fields.
 */
#pragma once

#include "account/AccAgreementDM.h"
#include "kit/net/BaseResponse.h"

struct AccAgreementResp : BaseResponse {
    AccAgreementDM data;
};
BOOST_DESCRIBE_STRUCT(AccAgreementResp, (BaseResponse), (data))
