#pragma once

#include <QString>

namespace platform {

// An address setting moved at run time by the environment (BREVAN_BASE_URL and its kind). It is
// taken only when it is https, or in a development build also http to a loopback host; any other
// value is refused with one warning line, and the caller keeps its built-in address.
class EnvironmentAddress {
public:
    // The variable's value when it is set and accepted, else a null string.
    static QString value(const char *variable, bool developmentBuild);
    static bool isAccepted(const QString &address, bool developmentBuild);
};

} // namespace platform
