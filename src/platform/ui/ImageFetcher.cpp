/*
 * Gets images by URL from a memory cache, a file or resource, or the network, and gives a null
 * image on failure. Cached and local results go through a zero timer, so their callback runs after
 * fetch() returns, as with a download. Callers come in through shared(), where a fetcher given to
 * setShared() takes precedence.
 */
#include "platform/ui/ImageFetcher.h"

#include "platform/ui/UiLog.h"

#include <QCache>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace ui {
namespace {

constexpr int kCacheBytes = 32 * 1024 * 1024;
constexpr int kTimeoutMs = 15000;

class NetworkImageFetcher : public ImageFetcher {
public:
    NetworkImageFetcher()
        : m_cache(kCacheBytes) {}

    void fetch(const QUrl &url, QObject *context,
               std::function<void(const QImage &)> done) override {
        QPointer<QObject> guard(context);
        auto answer = [guard, done](const QImage &image) {
            // The context may be destroyed while a download runs; its callback is then dropped.
            if (guard && done)
                done(image);
        };
        const QString key = url.toString();
        if (const QImage *cached = m_cache.object(key)) {
            // Copied because the cache may evict its entry before the timer fires.
            const QImage copy = *cached;
            QTimer::singleShot(0, context, [answer, copy] { answer(copy); });
            return;
        }
        if (url.isLocalFile() || url.scheme() == QLatin1String("qrc")) {
            // Turns qrc:/images/a.png into :/images/a.png, the form QImage opens.
            const QString path = url.isLocalFile() ? url.toLocalFile() : u':' + url.path();
            const QImage image(path);
            if (!image.isNull())
                insert(key, image);
            QTimer::singleShot(0, context, [answer, image] { answer(image); });
            return;
        }
        if (!url.isValid() ||
            (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
            QTimer::singleShot(0, context, [answer] { answer(QImage()); });
            return;
        }
        QNetworkRequest request(url);
        request.setTransferTimeout(kTimeoutMs);
        QNetworkReply *reply = m_manager.get(request);
        // Bound to the reply, not the caller's context, so the image is cached even if the caller
        // has gone.
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, key, answer] {
            reply->deleteLater();
            QImage image;
            if (reply->error() == QNetworkReply::NoError)
                image.loadFromData(reply->readAll());
            else
                qCDebug(lcUi) << "image load failed" << key << reply->errorString();
            // Failures are not cached, so a later fetch tries again.
            if (!image.isNull())
                insert(key, image);
            answer(image);
        });
    }

private:
    void insert(const QString &key, const QImage &image) {
        // QCache refuses an entry costing more than its whole budget. With the cap, a 40 MB image
        // counts as 32 MB and is kept, pushing out the others.
        const int cost = int(qMin<qsizetype>(image.sizeInBytes(), kCacheBytes));
        m_cache.insert(key, new QImage(image), cost);
    }

    QNetworkAccessManager m_manager;
    QCache<QString, QImage> m_cache;
};

ImageFetcher *g_fetcher = nullptr;

} // namespace

ImageFetcher &ImageFetcher::shared() {
    static NetworkImageFetcher *real = new NetworkImageFetcher;
    return g_fetcher ? *g_fetcher : *real;
}

void ImageFetcher::setShared(ImageFetcher *fetcher) {
    // The fetcher is not owned here; null brings back the network one.
    g_fetcher = fetcher;
}

} // namespace ui
