#pragma once

#include "platform/model/RecordTraits.h"

// One country of the country-list files.
struct PhoneAreaDM {
    QString phoneCode; // digits only, shown after "+"
    QString countryCode;
    QString countryName; // in the file's language; the sort and search key
};
BOOST_DESCRIBE_STRUCT(PhoneAreaDM, (), (phoneCode, countryCode, countryName))
