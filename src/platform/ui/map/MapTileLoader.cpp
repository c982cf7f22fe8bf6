/*
 * Fetches map tiles over the network and keeps them in two caches: decoded images in memory and
 * the bytes as received on disk. want() replaces the set of tiles being sought, startNext() fills
 * the free download slots from the queue, and finished() stores each result and starts the next.
 * cached() answers from memory and, if asked, from disk, copying a disk hit into memory. The disk
 * budget and the running folder size are shared by all loaders in the process.
 */
#include "platform/ui/map/MapTileLoader.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/core/UiLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace ui {
namespace {

constexpr int kTransferTimeoutMs = 15000;
constexpr qint64 kRetryAfterMs = 30000;
constexpr qint64 kDiskMaxAgeSecs = 7 * 24 * 3600; // the shortest time tile services ask for
constexpr double kDiskTrimTo = 0.75;

qint64 g_diskBudget = MapTileLoader::kDiskBytes;

QString pathFor(const QUrl &url) {
    // The hash gives a fixed-length name free of path separators. It covers the whole URL, so a
    // different query string means a different file.
    const QByteArray hash =
        QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1).toHex();
    return MapTileLoader::diskCacheDir() + u'/' + QString::fromLatin1(hash) +
           QStringLiteral(".tile");
}

qint64 costOf(const QImage &image) {
    // At least 1, so that an entry never counts as free in the memory cache.
    return qMax<qint64>(1, image.sizeInBytes());
}

// The disk cache's size, counted once per folder and kept up to date by the writes.
qint64 &diskBytes() {
    static QHash<QString, qint64> sizes;
    const QString dir = MapTileLoader::diskCacheDir();
    auto it = sizes.find(dir);
    if (it == sizes.end()) {
        qint64 bytes = 0;
        for (const QFileInfo &file : QDir(dir).entryInfoList(QDir::Files))
            bytes += file.size();
        it = sizes.insert(dir, bytes);
    }
    return *it;
}

// Oldest tiles go first until the cache is well under its budget.
void trimDisk() {
    qint64 &bytes = diskBytes();
    if (bytes <= g_diskBudget)
        return;
    // Reversed time order puts the oldest modification first. Trimming goes down to three quarters
    // of the budget, not just under it, so the next few writes need not list the folder again:
    // with a budget of 100 MB it stops at 75 MB. A file that can't be removed stays in the count.
    const QFileInfoList files =
        QDir(MapTileLoader::diskCacheDir()).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &file : files) {
        if (bytes <= g_diskBudget * kDiskTrimTo)
            break;
        if (QFile::remove(file.absoluteFilePath()))
            bytes -= file.size();
    }
}

} // namespace

MapTileLoader::MapTileLoader(QObject *parent)
    : QObject(parent) {
    m_memory.setMaxCost(kMemoryBytes);
}

MapTileLoader::~MapTileLoader() {
    for (const QPointer<QNetworkReply> &reply : std::as_const(m_replies)) {
        if (reply) {
            // abort() emits finished at once, which would change m_replies during this loop, so
            // the connection is cut first.
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}

QString MapTileLoader::diskCacheDir() {
    const QString dir = platform::AppPaths::cachesDir() + QStringLiteral("/MapTiles");
    QDir().mkpath(dir);
    return dir;
}

qint64 MapTileLoader::diskCacheBytes() {
    return diskBytes();
}

void MapTileLoader::setDiskBudget(qint64 bytes) {
    // Nothing is deleted here; the new budget is applied when the next tile is stored.
    g_diskBudget = bytes;
}

qint64 MapTileLoader::diskBudget() {
    return g_diskBudget;
}

QImage MapTileLoader::cached(const QUrl &url, bool fromDisk) {
    if (const QImage *image = m_memory.object(url))
        return *image;
    if (!fromDisk)
        return {};
    const QString path = pathFor(url);
    const QFileInfo info(path);
    // A tile past the age limit is treated as absent but left in place; a later download of the
    // same URL overwrites it.
    if (!info.exists() ||
        info.lastModified().secsTo(QDateTime::currentDateTime()) > kDiskMaxAgeSecs)
        return {};
    const std::optional<QByteArray> data =
        platform::AtomicFile::read(path, platform::HttpClient::replyLimits().tile);
    QImage image;
    if (!data || !image.loadFromData(*data))
        return {};
    // Converted before it is remembered, so the cost is that of 4 bytes a pixel: 262144 for a 256
    // by 256 tile.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    remember(url, image);
    return image;
}

void MapTileLoader::want(const QList<QUrl> &urls) {
    const QSet<QUrl> wanted(urls.cbegin(), urls.cend());
    for (auto it = m_replies.begin(); it != m_replies.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        if (QNetworkReply *reply = it.value()) {
            // Disconnected before the abort, so a cancelled tile neither reaches finished(), where
            // it would be marked as failed, nor disturbs the iterator.
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
        it = m_replies.erase(it);
    }
    m_queue.clear();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QUrl &url : urls) {
        // The queue keeps the caller's order, so the first URLs load first, and duplicates are
        // dropped. The disk is not consulted: a tile held just there is downloaded unless cached()
        // has brought it into memory.
        if (m_replies.contains(url) || m_memory.contains(url) || m_queue.contains(url))
            continue;
        // A URL with no failure on record gets a default exactly kRetryAfterMs old, which passes
        // the test. One that failed 10 s ago gives 10000 < 30000 and is skipped; it is tried again
        // when a later want() names it.
        if (now - m_failedAt.value(url, now - kRetryAfterMs) < kRetryAfterMs)
            continue;
        m_queue.append(url);
    }
    startNext();
    if (m_replies.isEmpty() && m_queue.isEmpty())
        Q_EMIT settled();
}

void MapTileLoader::startNext() {
    while (m_replies.size() < kMaxInFlight && !m_queue.isEmpty()) {
        const QUrl url = m_queue.takeFirst();
        QNetworkRequest request(url);
        request.setTransferTimeout(kTransferTimeoutMs);
        // Tile services ask for an agent that names the app.
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(),
                                                      QCoreApplication::applicationVersion()));
        // The tiles have their own disk cache; the shared URL cache keeps the service's replies.
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        QNetworkReply *reply = platform::HttpClient::networkManager().get(request);
        platform::HttpClient::limitReplySize(reply, platform::HttpClient::replyLimits().tile);
        m_replies.insert(url, reply);
        connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
    }
}

void MapTileLoader::finished(QNetworkReply *reply) {
    reply->deleteLater();
    // The request's URL is the key used in m_replies; after a redirect reply->url() could differ
    // from it.
    const QUrl url = reply->request().url();
    if (m_replies.value(url) != reply)
        return;
    // Removed before any signal, so a slot that calls want() from tileLoaded finds this download
    // slot already free.
    m_replies.remove(url);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = reply->readAll();
    QImage image;
    if (reply->error() == QNetworkReply::NoError && status == 200 && image.loadFromData(data)) {
        // In memory before tileLoaded is emitted, so a receiver can fetch it with cached(). The
        // disk gets the received bytes, not a re-encoded image.
        remember(url, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        store(url, data);
        m_failedAt.remove(url);
        Q_EMIT tileLoaded(url);
    } else {
        qCInfo(lcUi) << "map tile failed:" << url.path() << status << reply->errorString();
        m_failedAt.insert(url, QDateTime::currentMSecsSinceEpoch());
    }
    startNext();
    if (m_replies.isEmpty() && m_queue.isEmpty())
        Q_EMIT settled();
}

void MapTileLoader::remember(const QUrl &url, const QImage &image) {
    const qint64 cost = costOf(image);
    // QCache deletes an object that costs more than its whole limit straight away, so such an
    // image isn't copied at all.
    if (cost <= m_memory.maxCost())
        m_memory.insert(url, new QImage(image), cost);
}

void MapTileLoader::store(const QUrl &url, const QByteArray &data) {
    const QString path = pathFor(url);
    qint64 &bytes = diskBytes(); // counted before this file joins the folder
    // Zero for a new file. When a 20 KB tile is replaced by one of 25 KB, the total grows by just
    // 5 KB.
    const qint64 before = QFileInfo(path).size();
    if (!platform::AtomicFile::write(path, data))
        return;
    bytes += data.size() - before;
    trimDisk();
}

} // namespace ui
