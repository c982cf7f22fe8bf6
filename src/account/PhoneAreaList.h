#pragma once

#include "account/PhoneAreaDM.h"

#include <QList>

// A country-list file: {"data": [{phoneCode, countryCode, countryName}, ...]}.
struct PhoneAreaList {
    QList<PhoneAreaDM> data;
};
BOOST_DESCRIBE_STRUCT(PhoneAreaList, (), (data))
