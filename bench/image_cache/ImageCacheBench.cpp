// The sample service's pictures loaded again by a screen that was opened before: through the
// image loader (its memory cache emptied, its own files read and decoded on workers) against
// the app's network manager with the URL cache on it (the HTTP cache's files, decoded on the
// main thread). The service runs as its own process, so serving costs neither side's thread.
#include "platform/net/HttpClient.h"
#include "platform/net/UrlCache.h"
#include "platform/ui/images/ImageLoader.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr qint64 kMemoryBytes = 26214400;
constexpr qint64 kDiskBytes = 104857600;

QProcess *g_service = nullptr;
QList<QUrl> g_urls;

bool startService() {
    g_service = new QProcess(qApp);
    g_service->start(QStringLiteral(BREVAN_SAMPLE_SERVICE),
                     {QStringLiteral("--port"), QStringLiteral("0")});
    if (!g_service->waitForStarted() || !g_service->waitForReadyRead(10000))
        return false;
    const QByteArray line = g_service->readLine().trimmed();
    if (!line.startsWith("listening on "))
        return false;
    const QString base =
        QStringLiteral("http://127.0.0.1:%1/images/").arg(QString::fromLatin1(line.mid(13)));
    for (const QString &name :
         QDir(QStringLiteral(BREVAN_SAMPLE_IMAGES)).entryList({QStringLiteral("*.png")}))
        g_urls.append(QUrl(base + name));
    return !g_urls.isEmpty();
}

void waitFor(const int &pending) {
    while (pending > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Loads every picture through the image loader; answers how many decoded.
int loadThroughImageLoader() {
    int pending = int(g_urls.size());
    int decoded = 0;
    QObject context;
    for (const QUrl &url : g_urls) {
        ui::ImageLoader::shared().load(url, &context, [&](const QImage &image, const QString &) {
            decoded += image.isNull() ? 0 : 1;
            --pending;
        });
    }
    waitFor(pending);
    return decoded;
}

// Loads every picture through the shared manager, the cache preferred; answers how many came
// from the cache.
int loadThroughHttpCache(int *decoded) {
    QNetworkAccessManager &manager = platform::HttpClient::networkManager();
    int pending = int(g_urls.size());
    int fromCache = 0;
    for (const QUrl &url : g_urls) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferCache);
        QNetworkReply *reply = manager.get(request);
        QObject::connect(reply, &QNetworkReply::finished, [&, reply] {
            reply->deleteLater();
            fromCache += reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
            *decoded += QImage::fromData(reply->readAll()).isNull() ? 0 : 1;
            --pending;
        });
    }
    waitFor(pending);
    return fromCache;
}

void BM_ImageLoaderAgain(benchmark::State &state) {
    loadThroughImageLoader(); // fills its files
    int decoded = 0;
    for (auto _ : state) {
        ui::ImageLoader::shared().clearMemoryCache();
        decoded = loadThroughImageLoader();
    }
    state.counters["decoded"] = decoded;
}

void BM_HttpCacheAgain(benchmark::State &state) {
    int decoded = 0;
    loadThroughHttpCache(&decoded); // fills the cache
    int fromCache = 0;
    for (auto _ : state) {
        decoded = 0;
        fromCache = loadThroughHttpCache(&decoded);
    }
    state.counters["decoded"] = decoded;
    state.counters["from_cache"] = fromCache;
}

BENCHMARK(BM_ImageLoaderAgain)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HttpCacheAgain)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir home;
    qputenv("BREVAN_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!startService()) {
        std::fprintf(stderr, "the sample service did not start\n");
        return 1;
    }
    platform::UrlCache::install(kMemoryBytes, kDiskBytes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_service->kill();
    g_service->waitForFinished();
    return 0;
}
