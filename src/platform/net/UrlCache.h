#pragma once

#include <QtGlobal>

class QNetworkDiskCache;

namespace platform {

// The shared URL cache of the HTTP client and the image loader: a memory budget and a disk cache
// under the app's caches folder.
class UrlCache {
public:
    static void install(qint64 memoryCapacity, qint64 diskCapacity);
    static qint64 memoryCapacity();
    static qint64 diskCapacity();
    // Null until installed.
    static QNetworkDiskCache *diskCache();
};

} // namespace platform
