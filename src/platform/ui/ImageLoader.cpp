/*
 * Loads images by address, looking in memory, then on disk, then on the network. load answers a
 * hit at once; otherwise it queues the caller in m_waiting, and finish answers all who wait for
 * that address when its single request ends. Downloads fill both caches, and disk hits are copied
 * into memory by cachedImage.
 */
#include "platform/ui/ImageLoader.h"

#include "platform/ui/UiLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>

namespace ui {
namespace {

constexpr int kMemoryCostLimit = 64 * 1024 * 1024;

// The caches folder of the app's data folder ($BREVAN_HOME when set), as the foundation lays it
// out (Caches under the data folder).
QString cachesDir() {
    QString data = qEnvironmentVariable("BREVAN_HOME");
    if (data.isEmpty())
        data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data + QStringLiteral("/Caches");
}

int costOf(const QImage &image) {
    // The cache refuses an entry costing more than its limit, so the cost is capped: an image of
    // 100000000 bytes counts as 67108864 and can still be kept, alone.
    return int(qMin<qsizetype>(image.sizeInBytes(), kMemoryCostLimit));
}

} // namespace

ImageLoader &ImageLoader::shared() {
    static ImageLoader *loader = new ImageLoader;
    return *loader;
}

ImageLoader::ImageLoader(QObject *parent)
    : QObject(parent) {
    m_memory.setMaxCost(kMemoryCostLimit);
}

QString ImageLoader::diskCacheDir() const {
    return cachesDir() + QStringLiteral("/images");
}

QString ImageLoader::pathFor(const QUrl &url) const {
    const QByteArray key = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1);
    // The hash gives a fixed-length name free of slashes and query marks. It has no suffix, so the
    // format is found from the content.
    return diskCacheDir() + u'/' + QString::fromLatin1(key.toHex());
}

QImage ImageLoader::cachedImage(const QUrl &url) const {
    // Returned by value, since the cache owns its object and may delete it on a later insert.
    if (QImage *img = m_memory.object(url.toString()))
        return *img;
    QImage fromDisk(pathFor(url));
    if (!fromDisk.isNull())
        m_memory.insert(url.toString(), new QImage(fromDisk), costOf(fromDisk));
    return fromDisk;
}

void ImageLoader::load(const QUrl &url, QObject *context, Completion completion) {
    if (!url.isValid() || url.isEmpty()) {
        if (completion)
            completion({}, QStringLiteral("invalid address"));
        return;
    }
    const QImage cached = cachedImage(url);
    if (!cached.isNull()) {
        if (completion)
            completion(cached, {});
        return;
    }
    const QString key = url.toString();
    // Read before the next line creates the entry. The first caller finds false and starts the
    // request; a second one for the same address only joins the queue.
    const bool running = m_waiting.contains(key);
    m_waiting[key].append(Waiter{context, std::move(completion)});
    if (running)
        return;
    QNetworkReply *reply = m_network.get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            finish(url, {}, reply->errorString());
            return;
        }
        const QByteArray bytes = reply->readAll();
        QImage image = QImage::fromData(bytes);
        if (image.isNull()) {
            finish(url, {}, QStringLiteral("not an image"));
            return;
        }
        // Made for each download, because clearDiskCache removes the whole folder.
        QDir().mkpath(diskCacheDir());
        // The received bytes are stored unchanged, and the file appears only on commit, so an
        // interrupted write leaves no partial image. A failed write does not fail the load.
        QSaveFile file(pathFor(url));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
            if (!file.commit())
                qCWarning(lcUi) << "image cache write failed" << file.errorString();
        }
        m_memory.insert(url.toString(), new QImage(image), costOf(image));
        finish(url, image, {});
    });
}

void ImageLoader::finish(const QUrl &url, const QImage &image, const QString &error) {
    // Taken out before the completions run, so one that loads the same address again starts a new
    // request.
    const QList<Waiter> waiters = m_waiting.take(url.toString());
    for (const Waiter &w : waiters) {
        // A waiter without a context gets no answer here, so callers need to pass one.
        if (w.context && w.completion)
            w.completion(image, error);
    }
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

// Images held in memory are still served afterwards; a fresh download needs both caches cleared.
void ImageLoader::clearDiskCache() {
    QDir(diskCacheDir()).removeRecursively();
}

void ImageLoader::clearMemoryCache() {
    m_memory.clear();
}

} // namespace ui
