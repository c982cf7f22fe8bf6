#pragma once

#include "kit/net/BasePageParam.h"

// A page of the service's country list: the common page fields only.
struct AccountCountryAreaParam : BasePageParam {};
BOOST_DESCRIBE_STRUCT(AccountCountryAreaParam, (BasePageParam), ())
