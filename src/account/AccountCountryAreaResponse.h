/*
 * Joins the common reply fields with one page of countries, described for Boost reflection.
 */
#pragma once

#include "account/AccountCountryAreaResult.h"
#include "kit/net/BaseResponse.h"

struct AccountCountryAreaResponse : BaseResponse {
    AccountCountryAreaResult data;
};
BOOST_DESCRIBE_STRUCT(AccountCountryAreaResponse, (BaseResponse), (data))
