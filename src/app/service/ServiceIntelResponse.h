/*
 * Shapes the contact reply; ServiceViewController takes the hotline number out of `data` once
 * ResponseToast has let the reply through.
 */
#pragma once

#include "kit/net/BaseResponse.h"

struct ServiceIntelResult {
    QString Tovrel_intel_tel;   // the hotline number
    QString Tovrel_intel_email; // the service's e-mail address
};
BOOST_DESCRIBE_STRUCT(ServiceIntelResult, (), (Tovrel_intel_tel, Tovrel_intel_email))

struct ServiceIntelResponse : BaseResponse {
    ServiceIntelResult data;
};
BOOST_DESCRIBE_STRUCT(ServiceIntelResponse, (BaseResponse), (data))
