#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>
#include <functional>

namespace ui {

// Loads images from addresses: memory cache, then disk cache (the app's caches folder), then
// the network through the app's one network manager, past its URL cache (the pictures are kept
// here once, and served from these files without asking the service again). Reading, decoding and
// writing the cache files happen on worker threads; completions run on the main thread, only while
// their context lives.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const QImage &image, const QString &error)>;

    static ImageLoader &shared();
    // Decoded pictures are kept in memory within two screens of pixels (375 x 812 points at the 2x
    // the pictures are made for), the least recently used going first; pictures on screen are held
    // by their views anyway, and the disk cache keeps the rest.
    static constexpr qint64 kMemoryCacheBytes = 2LL * (750 * 1624) * 4;

    // The error of an address whose answer is no picture (or that names nothing to fetch).
    static inline const QString kNotAnImage = QStringLiteral("not an image");

    // A picture whose load failed is asked for again once this pause has passed; until then a
    // load of it fails without asking, so a list redrawn meanwhile sends nothing.
    static constexpr qint64 kRetryAfterMs = 2000;

    // A picture in the memory cache completes at once; any other completes on a later turn.
    void load(const QUrl &url, QObject *context, Completion completion);
    qint64 diskCacheSize() const;
    void clearDiskCache();
    // Also forgets which pictures failed, so each is asked for again at once.
    void clearMemoryCache();
    // The decoded pictures kept in memory, in bytes.
    qint64 memoryCacheBytes() const { return m_memory.totalCost(); }
    QString diskCacheDir() const;

private:
    explicit ImageLoader(QObject *parent = nullptr);
    QString pathFor(const QUrl &url) const;
    void fetch(const QUrl &url);
    void remember(const QUrl &url, const QImage &image);
    void fail(const QUrl &url, const QString &error);
    void finish(const QUrl &url, const QImage &image, const QString &error);

    struct Waiter {
        QPointer<QObject> context;
        Completion completion;
    };
    QThreadPool m_workers;
    QCache<QString, QImage> m_memory;
    QHash<QString, QList<Waiter>> m_waiting;
    struct Failure {
        qint64 at; // msecs since epoch
        QString error;
    };
    QHash<QString, Failure> m_failed;
};

} // namespace ui
