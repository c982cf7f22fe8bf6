#include "platform/services/MapService.h"

namespace platform {
namespace {
QString g_apiKey;
}

void MapService::setApiKey(const QString &key) {
    g_apiKey = key;
}

QString MapService::apiKey() {
    return g_apiKey;
}

} // namespace platform
