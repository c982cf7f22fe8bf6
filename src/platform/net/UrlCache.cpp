/*
 * Sets up a disk cache on the shared network manager, so that requests made through HttpClient use
 * it, and answers questions about its limits. The memory figure is kept here and handed back.
 */
#include "platform/net/UrlCache.h"

#include "platform/foundation/AppPaths.h"
#include "platform/net/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QPointer>

namespace platform {
namespace {
qint64 g_memoryCapacity = 0;
// The manager owns the cache; this pointer turns null when the cache is destroyed, and
// diskCapacity() then gives 0.
QPointer<QNetworkDiskCache> g_diskCache;
} // namespace

void UrlCache::install(qint64 memoryCapacity, qint64 diskCapacity) {
    g_memoryCapacity = memoryCapacity;
    QNetworkAccessManager &manager = HttpClient::networkManager();
    auto *cache = new QNetworkDiskCache(&manager);
    cache->setCacheDirectory(AppPaths::cachesDir() + QStringLiteral("/URLCache"));
    cache->setMaximumCacheSize(diskCapacity);
    manager.setCache(cache); // the manager takes it and drops the one before
    g_diskCache = cache;
}

qint64 UrlCache::memoryCapacity() {
    return g_memoryCapacity;
}

qint64 UrlCache::diskCapacity() {
    return g_diskCache ? g_diskCache->maximumCacheSize() : 0;
}

QNetworkDiskCache *UrlCache::diskCache() {
    return g_diskCache;
}

} // namespace platform
