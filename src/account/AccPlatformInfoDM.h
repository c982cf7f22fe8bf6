#pragma once

#include "platform/model/RecordTraits.h"

// The service's contact details.
struct AccPlatformInfoDM {
    QString Tovrel_intel_tel;   // the hotline number
    QString Tovrel_intel_email; // the service's e-mail address
};
BOOST_DESCRIBE_STRUCT(AccPlatformInfoDM, (), (Tovrel_intel_tel, Tovrel_intel_email))
