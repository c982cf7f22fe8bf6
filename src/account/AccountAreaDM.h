#pragma once

#include "platform/model/RecordTraits.h"

// One country of the service's country list.
struct AccountAreaDM {
    qint64 id = 0;
    QString country;
    QString mobile_prefix;
    QString area;
};
BOOST_DESCRIBE_STRUCT(AccountAreaDM, (), (id, country, mobile_prefix, area))
