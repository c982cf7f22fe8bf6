/*
 * A load looks in memory, then in a cache file, then on the network, and a picture found at a
 * later stage is stored for the earlier ones. Loads of one address share an entry in m_waiting:
 * the first starts the work, the rest only add a waiter, and finish() answers them all, whether
 * the load succeeded or failed. Workers touch only the path, bytes and image handed to them and
 * post their result back, so the memory cache and both hashes need no lock as long as load() is
 * called on the loader's own thread.
 */
#include "platform/ui/images/ImageLoader.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/core/TapTrace.h"
#include "platform/ui/core/UiLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstdio>

namespace ui {
namespace {

constexpr int kWorkerThreads = 2;

// QCache drops an object at once when its cost exceeds the maximum, so the cost is capped there. A
// picture of 24,000,000 bytes counts as 9,744,000 and is kept, pushing out the others.
int costOf(const QImage &image) {
    return int(qMin<qsizetype>(image.sizeInBytes(), ImageLoader::kMemoryCacheBytes));
}

// A missing, cut, oversized or foreign file reads as no picture, and the network is asked again.
QImage readCacheFile(const QString &path) {
    const std::optional<QByteArray> bytes =
        platform::AtomicFile::read(path, platform::HttpClient::replyLimits().picture);
    return bytes ? QImage::fromData(*bytes) : QImage{};
}

// The cache can be rebuilt from the network, so a file is renamed into place but not synced:
// a reader sees the old file, the new one or none.
void writeCacheFile(const QString &path, const QByteArray &bytes) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        qCWarning(lcUi) << "image cache folder cannot be made" << path;
        return;
    }
    // A rename can swap a file in one step only within one file system, so the partial file sits
    // beside its target.
    const QString partial = path + QStringLiteral(".part");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qCWarning(lcUi) << "image cache write failed" << file.errorString();
        file.remove();
        return;
    }
    // Closing flushes what Qt still buffers, so it must come before the rename.
    file.close();
    // QFile::rename() would refuse to replace a file that exists.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) !=
        0) {
        qCWarning(lcUi) << "image cache file cannot be renamed" << path;
        QFile::remove(partial);
    }
}

} // namespace

ImageLoader &ImageLoader::shared() {
    static ImageLoader *loader = [] {
        auto *made = new ImageLoader;
        // The shared loader lives for the process, but a decode still running when the
        // application object goes would outlive the image plugins it uses.
        qAddPostRoutine([] { ImageLoader::shared().m_workers.waitForDone(); });
        return made;
    }();
    return *loader;
}

ImageLoader::ImageLoader(QObject *parent)
    : QObject(parent) {
    m_memory.setMaxCost(kMemoryCacheBytes);
    m_workers.setMaxThreadCount(kWorkerThreads);
}

QString ImageLoader::diskCacheDir() const {
    return platform::AppPaths::cachesDir() + QStringLiteral("/images");
}

// The hash gives 40 hex digits whatever the address holds, so its length and characters never
// matter to the file system.
QString ImageLoader::pathFor(const QUrl &url) const {
    const QByteArray key = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1);
    return diskCacheDir() + u'/' + QString::fromLatin1(key.toHex());
}

// An unusable address or a picture in memory runs the completion before load() returns, so callers
// must have their own state ready first.
void ImageLoader::load(const QUrl &url, QObject *context, Completion completion) {
    if (!url.isValid() || url.isEmpty()) {
        if (completion)
            completion({}, QStringLiteral("invalid address"));
        return;
    }
    if (url.isRelative()) {
        if (completion)
            completion({}, kNotAnImage);
        return;
    }
    const QString key = url.toString();
    if (const QImage *image = m_memory.object(key)) {
        if (completion)
            completion(*image, {});
        return;
    }
    // Asked before the append, as m_waiting[key] creates the entry.
    const bool running = m_waiting.contains(key);
    m_waiting[key].append(Waiter{context, std::move(completion)});
    if (running)
        return;
    if (const auto failed = m_failed.find(key); failed != m_failed.end()) {
        if (QDateTime::currentMSecsSinceEpoch() - failed->at < kRetryAfterMs) {
            // The waiter is already listed, so finish() answers it with the remembered error.
            // Calling fail() would restart the 2000 ms pause at each attempt, and a list redrawn
            // every second would never ask again.
            QMetaObject::invokeMethod(
                this, [this, url, error = failed->error] { finish(url, {}, error); },
                Qt::QueuedConnection);
            return;
        }
        m_failed.erase(failed); // its pause is over: asked again now
    }
    m_workers.start([this, url, path = pathFor(url)] {
        const QImage image = readCacheFile(path);
        // Called on a worker, this queues the lambda to the loader's thread.
        QMetaObject::invokeMethod(this, [this, url, image] {
            if (image.isNull()) {
                fetch(url);
                return;
            }
            remember(url, image);
            finish(url, image, {});
        });
    });
}

void ImageLoader::fetch(const QUrl &url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply *reply = platform::HttpClient::networkManager().get(request);
    platform::HttpClient::limitReplySize(reply, platform::HttpClient::replyLimits().picture);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        // A reply must not be deleted inside its own signal; it stays readable until control
        // returns to the event loop.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            fail(url, reply->errorString());
            return;
        }
        // readAll() runs here, while the lambda is built, so the worker never touches the reply.
        m_workers.start([this, url, bytes = reply->readAll(), path = pathFor(url)] {
            const QImage image = QImage::fromData(bytes);
            // Only bytes that decode are kept, so an error page sent as an answer does not become
            // a cache file.
            if (!image.isNull())
                writeCacheFile(path, bytes);
            QMetaObject::invokeMethod(this, [this, url, image] {
                if (image.isNull()) {
                    fail(url, kNotAnImage);
                    return;
                }
                remember(url, image);
                finish(url, image, {});
            });
        });
    });
}

void ImageLoader::remember(const QUrl &url, const QImage &image) {
    m_failed.remove(url.toString());
    m_memory.insert(url.toString(), new QImage(image), costOf(image));
}

void ImageLoader::fail(const QUrl &url, const QString &error) {
    // Noted before the waiters are told: a completion that loads the address again then meets the
    // pause instead of the network.
    m_failed.insert(url.toString(), Failure{QDateTime::currentMSecsSinceEpoch(), error});
    finish(url, {}, error);
}

void ImageLoader::finish(const QUrl &url, const QImage &image, const QString &error) {
    // Taking the list out first lets a completion load the same address again as a new request.
    const QList<Waiter> waiters = m_waiting.take(url.toString());
    for (const Waiter &w : waiters) {
        if (w.context && w.completion)
            w.completion(image, error);
    }
    if (!image.isNull())
        TapTrace::notePicture();
}

qint64 ImageLoader::diskCacheSize() const {
    qint64 total = 0;
    QDirIterator it(diskCacheDir(), QDir::Files);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// The folder goes too; writeCacheFile() makes it again. Pictures in memory stay.
void ImageLoader::clearDiskCache() {
    QDir(diskCacheDir()).removeRecursively();
}

// Loads under way go on, and their pictures enter the emptied cache.
void ImageLoader::clearMemoryCache() {
    m_memory.clear();
    m_failed.clear();
}

} // namespace ui
