#pragma once

#include "platform/model/RecordTraits.h"

#include <array>

// One image captcha: the picture's address (the reply's "inline" key), the characters when a
// service gives them, and the identifier that goes back with the typed characters.
struct LoginImgResult {
    QString Imginline;
    QString tu_code;
    QString rand;

    static constexpr std::array<model::KeyMapping, 1> kKeyMappings{{{"Imginline", "inline"}}};
};
BOOST_DESCRIBE_STRUCT(LoginImgResult, (), (Imginline, tu_code, rand))
