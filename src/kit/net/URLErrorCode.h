#pragma once

#include "kit/net/QZError.h"

// The user's text for a transport error, shown as it stands.
class URLErrorCode {
public:
    static QString urlErrorDescribe(const QZError &error);
};
