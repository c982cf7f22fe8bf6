/*
 * Renames three inherited fields for mapping, each pair being field then service key; bucket and
 * endPoint keep their own names.
 */
#pragma once

#include "kit/net/QZAliOSSInfoDM.h"

#include <array>

// The object-store settings under the service's keys.
struct AliOSSInfoDM : QZAliOSSInfoDM {
    static constexpr std::array<model::KeyMapping, 3> kKeyMappings{{
        {"hostUrl", "visitUrl"},
        {"accessKey", "accessKeyId"},
        {"secretKey", "accessKeySecret"},
    }};
};
BOOST_DESCRIBE_STRUCT(AliOSSInfoDM, (QZAliOSSInfoDM), ())
