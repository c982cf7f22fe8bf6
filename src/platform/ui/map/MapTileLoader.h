#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

class QNetworkReply;

namespace ui {

// Fetches map tiles through the app's network manager: a few at a time, the most wanted first,
// dropping requests for tiles no longer wanted. Loaded tiles are kept in memory and on disk
// (under the caches folder), each within its budget.
class MapTileLoader : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxInFlight = 6;
    static constexpr qint64 kMemoryBytes = 48LL * 1024 * 1024;
    static constexpr qint64 kDiskBytes = 64LL * 1024 * 1024;

    explicit MapTileLoader(QObject *parent = nullptr);
    ~MapTileLoader() override;

    // The tile from memory, or from disk when `fromDisk`; a null image when neither has it.
    QImage cached(const QUrl &url, bool fromDisk = true);
    // The tiles to show now, most wanted first: the missing ones are fetched, requests for any
    // other tile are cancelled.
    void want(const QList<QUrl> &urls);

    int inFlight() const { return int(m_replies.size()); }
    int queued() const { return int(m_queue.size()); }
    qint64 memoryBytes() const { return m_memory.totalCost(); }
    static QString diskCacheDir();
    static qint64 diskCacheBytes();
    // The disk cache's budget: kDiskBytes unless set (tests make it small).
    static void setDiskBudget(qint64 bytes);
    static qint64 diskBudget();

Q_SIGNALS:
    void tileLoaded(const QUrl &url);
    // Nothing in flight and nothing queued.
    void settled();

private:
    void startNext();
    void finished(QNetworkReply *reply);
    void remember(const QUrl &url, const QImage &image);
    void store(const QUrl &url, const QByteArray &data);

    QCache<QUrl, QImage> m_memory;
    QList<QUrl> m_queue;
    QHash<QUrl, QPointer<QNetworkReply>> m_replies;
    QHash<QUrl, qint64> m_failedAt; // msecs since epoch; not asked again for a while
};

} // namespace ui
