#pragma once

#include <QString>

namespace platform {

// The outside map service: its key, given once at launch.
class MapService {
public:
    static void setApiKey(const QString &key);
    static QString apiKey();
};

} // namespace platform
