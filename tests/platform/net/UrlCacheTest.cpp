/*
 * Proves that GETs sent through HttpClient are stored in, and later answered from, the cache that
 * UrlCache installs on the client's network manager. A small local server sends a cacheable reply
 * and counts the requests that reach it, so a second GET that leaves the count at one came from
 * the cache. The manager is reached statically, so the fixture takes the cache off again after
 * each test.
 */
#include "platform/net/UrlCache.h"
#include "platform/net/HttpClient.h"

#include "support/TestSupport.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <optional>

using testsupport::waitUntil;

namespace {

// Answers every request, once its head has arrived, with a picture that caches may keep.
class CacheablePeer : public QTcpServer {
public:
    CacheablePeer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Peeking leaves the bytes buffered, so a head that arrives in pieces is seen
                    // whole at a later readyRead.
                    if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
                        return;
                    socket->readAll();
                    ++requests;
                    // max-age keeps the reply fresh for an hour, so a repeat needs no
                    // revalidation. The length matches the four body bytes, which ends the reply
                    // without closing the connection.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                                  "Cache-Control: max-age=3600\r\nContent-Length: 4\r\n\r\nPNG!");
                });
            }
        });
        // No port is given, so the system picks a free one; url() reads it back.
        listen(QHostAddress::LocalHost);
    }
    QUrl url(const QString &path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path));
    }

    int requests = 0;
};

class UrlCacheTest : public testsupport::HomeTest {
protected:
    void TearDown() override {
        platform::HttpClient::networkManager().setCache(nullptr); // the manager drops the cache
    }

    // One GET through the HTTP client; answers the status, nothing on a time-out.
    std::optional<int> get(const QUrl &url) {
        platform::HttpRequest request;
        request.url = url;
        // Shared with the callback because a reply can arrive after a time-out, when this function
        // has already returned.
        auto status = std::make_shared<std::optional<int>>();
        platform::HttpClient::send(
            request, &context,
            [status](const std::optional<platform::HttpError> &,
                     const platform::HttpResponse &response) { *status = response.status; });
        EXPECT_TRUE(waitUntil([status] { return status->has_value(); }));
        return *status;
    }

    QObject context;
};

TEST_F(UrlCacheTest, TheHttpClientsRequestsGoThroughTheInstalledCache) {
    platform::UrlCache::install(26214400, 104857600);
    QNetworkDiskCache *cache = platform::UrlCache::diskCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(platform::HttpClient::networkManager().cache(), cache);
    EXPECT_EQ(platform::UrlCache::memoryCapacity(), 26214400);
    EXPECT_EQ(platform::UrlCache::diskCapacity(), 104857600);

    CacheablePeer peer;
    ASSERT_TRUE(peer.isListening());
    const QUrl url = peer.url(QStringLiteral("banner.png"));
    ASSERT_EQ(get(url), 200);
    EXPECT_TRUE(cache->metaData(url).isValid()) << "the reply was not stored in the URL cache";
    EXPECT_GT(cache->cacheSize(), 0);
    ASSERT_EQ(get(url), 200);
    EXPECT_EQ(peer.requests, 1) << "the second GET was not answered from the cache";
}

} // namespace
