#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

namespace ui {

// Loads images from addresses: memory cache, then disk cache (the app's caches folder), then
// the network. Completions run on the main thread, only while their context lives.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const QImage &image, const QString &error)>;

    static ImageLoader &shared();

    void load(const QUrl &url, QObject *context, Completion completion);
    QImage cachedImage(const QUrl &url) const;
    qint64 diskCacheSize() const;
    void clearDiskCache();
    void clearMemoryCache();
    QString diskCacheDir() const;

private:
    explicit ImageLoader(QObject *parent = nullptr);
    QString pathFor(const QUrl &url) const;
    void finish(const QUrl &url, const QImage &image, const QString &error);

    struct Waiter {
        QPointer<QObject> context;
        Completion completion;
    };
    QNetworkAccessManager m_network;
    mutable QCache<QString, QImage> m_memory;
    QHash<QString, QList<Waiter>> m_waiting;
};

} // namespace ui
