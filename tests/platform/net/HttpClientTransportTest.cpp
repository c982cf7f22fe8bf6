/*
 * Runs HttpClient against a local TCP server that redirects, overruns the size bound or drops the
 * connection, and checks the outcome together with the requests that really arrived. start sends a
 * call and hands back a slot that the completion callback fills while the test waits. The peer
 * notes each complete request in seen before answering, which reveals a repeated request or a
 * changed method. The network manager's finished signal feeds answered, and that set switches
 * /queued from closing the connection to replying.
 */
#include "platform/net/HttpClient.h"

#include "support/TestSupport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <optional>

namespace {

// Sent as maxReplyBytes with each call. /announced claims 1001 bytes and /stream delivers 2000, so
// both exceed it.
constexpr qint64 kLimit = 1000;

// One request as the peer read it.
struct Seen {
    QByteArray method;
    QByteArray path;
    QByteArray body;
};

// A peer that misbehaves by path:
//   /ok            200 with the request's body
//   /found, /temp  302 or 307 to /ok
//   /announced     a Content-Length one byte past the bound, and nothing more
//   /stream        chunks past the bound, no length given
//   /cut           the head and part of the body, then the connection closes
//   /queued        the connection closes before any byte of the answer, until `answered` holds
//                  the path; then as /ok
class MisbehavingPeer : public QTcpServer {
public:
    // One newConnection signal may stand for several sockets, hence the loop. Each socket is the
    // context of its own readyRead connection, which ends when the socket is destroyed. Listening
    // without a port lets the system choose a free one, which url then reads back.
    MisbehavingPeer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket,
                        [this, socket] { readRequests(socket); });
        });
        listen(QHostAddress::LocalHost);
    }
    QUrl url(const char *path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }
    int count(const QByteArray &path) const {
        int n = 0;
        for (const Seen &request : seen)
            n += request.path == path;
        return n;
    }

    QList<Seen> seen;
    QSet<QByteArray> answered;

private:
    // Handles as many complete requests as the buffer holds, since readyRead may bring a fraction
    // of one or more than one. peek leaves the bytes in place, so an incomplete request is
    // examined again from its start at the next signal.
    void readRequests(QTcpSocket *socket) {
        for (;;) {
            const QByteArray buffered = socket->peek(socket->bytesAvailable());
            const qsizetype headEnd = buffered.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = buffered.left(headEnd);
            // Stays 0 for a request without a Content-Length header, such as a GET, which is then
            // complete at the blank line.
            qsizetype length = 0;
            for (const QByteArray &line : head.split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            // The 4 is the blank line's "\r\n\r\n". The form body used here has 31 bytes, so
            // nothing is consumed until headEnd + 35 bytes are buffered.
            if (buffered.size() < headEnd + 4 + length)
                return;
            socket->read(headEnd + 4);
            const QList<QByteArray> requestLine = head.left(head.indexOf('\r')).split(' ');
            // The head has already been consumed, so this read starts at the body. The request is
            // recorded before it is answered and therefore counts even if the connection is then
            // closed.
            seen.append({requestLine.value(0), requestLine.value(1), socket->read(length)});
            if (!answer(socket, seen.last()))
                return;
        }
    }

    // False once the connection is closed.
    bool answer(QTcpSocket *socket, const Seen &request) {
        const QByteArray &path = request.path;
        if (path == "/found" || path == "/temp") {
            // Content-Length: 0 ends the reply at once, so the client can follow the redirect
            // without waiting for a body.
            socket->write((path == "/found" ? "HTTP/1.1 302 Found" : "HTTP/1.1 307 Temporary") +
                          QByteArray("\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n"));
            return true;
        }
        if (path == "/announced") {
            // No body byte follows, so the client has to give up on the strength of the header
            // alone.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kLimit + 1) +
                          "\r\n\r\n");
            return true;
        }
        if (path == "/stream") {
            socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            // Chunk sizes are hexadecimal: 64 is 100 bytes, and 20 chunks make 2000, twice the
            // bound. With no length announced, the excess shows up only while reading.
            for (int i = 0; i < 20; ++i)
                socket->write("64\r\n" + QByteArray(100, 'x') + "\r\n");
            socket->write("0\r\n\r\n");
            return true;
        }
        // /cut promises 100 bytes and delivers 10, so the client has seen part of an answer.
        // /queued closes without a single byte, the case in which a GET may be repeated.
        if (path == "/cut" || (path == "/queued" && !answered.contains(path))) {
            if (path == "/cut")
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
            socket->flush();
            socket->disconnectFromHost();
            return false;
        }
        // Echoing the body lets a test see that a redirected POST still carried its form.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " +
                      QByteArray::number(request.body.size()) + "\r\n\r\n" + request.body);
        return true;
    }
};

struct Outcome {
    std::optional<platform::HttpError> error;
    platform::HttpResponse response;
};

class HttpClientTransportTest : public ::testing::Test {
protected:
    // The peer is the context object of this connection, so it ends with the fixture even if the
    // manager lives on for later tests.
    HttpClientTransportTest() {
        // The peer answers /queued once the client has given up on the connection that closed.
        QObject::connect(&platform::HttpClient::networkManager(), &QNetworkAccessManager::finished,
                         &peer, [this](QNetworkReply *reply) {
                             // Other errors leave the set alone. Further paths may be inserted
                             // too, but answer looks at the set just for /queued.
                             if (reply->error() == QNetworkReply::RemoteHostClosedError)
                                 peer.answered.insert(reply->url().path().toUtf8());
                         });
    }

    // Starts a call; the outcome fills in once it completes.
    std::shared_ptr<std::optional<Outcome>> start(const QByteArray &method, const char *path) {
        platform::HttpRequest request;
        request.method = method;
        request.url = peer.url(path);
        request.maxReplyBytes = kLimit;
        if (method == "POST") {
            request.contentType = "application/x-www-form-urlencoded";
            request.body = "phone=13800138000&password=hash";
        }
        // Shared with the callback, which may run after this function has returned. The outer
        // optional says whether the call has completed, the error inside it whether it failed.
        auto outcome = std::make_shared<std::optional<Outcome>>();
        platform::HttpClient::send(request, &context,
                                   [outcome](const std::optional<platform::HttpError> &error,
                                             const platform::HttpResponse &response) {
                                       *outcome = Outcome{error, response};
                                   });
        return outcome;
    }

    MisbehavingPeer peer;
    QObject context;
};

TEST_F(HttpClientTransportTest, RedirectsBoundsAndClosedConnections) {
    struct Case {
        const char *name;
        QByteArray method;
        const char *path;
        qint64 error; // 0: success
        QByteArray body;
        int seenOk;     // requests that reached /ok
        int seenAtPath; // requests of `path` the peer read; -1: not counted
    };
    const QByteArray form = "phone=13800138000&password=hash";
    const Case cases[] = {
        {"a POST is not turned into a GET by a 302", "POST", "/found",
         platform::HttpError::BadServerResponse, "", 0, 1},
        {"a POST follows a 307 with its body", "POST", "/temp", 0, form, 1, 1},
        {"a GET follows a 302", "GET", "/found", 0, "", 1, 1},
        {"an announced length past the bound", "GET", "/announced",
         platform::HttpError::DataLengthExceedsMaximum, "", 0, 1},
        {"a body that grows past the bound", "POST", "/stream",
         platform::HttpError::DataLengthExceedsMaximum, "", 0, 1},
        {"the cut reply is reported and not sent again", "GET", "/cut",
         platform::HttpError::NetworkConnectionLost, "", 0, 1},
        {"a GET closed before its answer is sent again", "GET", "/queued", 0, "", 0, -1},
        {"a POST that went out is not sent twice", "POST", "/queued",
         platform::HttpError::NetworkConnectionLost, "", 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Counts start from zero for each case. answered must be emptied as well, or the POST to
        // /queued would find the path still marked by the GET before it and be answered instead of
        // cut off.
        peer.seen.clear();
        peer.answered.clear();
        const auto outcome = start(c.method, c.path);
        ASSERT_WAIT([&] { return outcome->has_value(); }, 15000);
        const Outcome &got = **outcome;
        EXPECT_EQ(got.error ? got.error->code : 0, c.error)
            << (got.error ? got.error->description.toStdString() : "");
        // A failed call keeps nothing of an oversized body.
        if (c.error == 0 || c.error == platform::HttpError::DataLengthExceedsMaximum) {
            EXPECT_EQ(got.response.body, c.body);
        }
        EXPECT_EQ(peer.count("/ok"), c.seenOk);
        if (c.seenAtPath >= 0) {
            EXPECT_EQ(peer.count(c.path), c.seenAtPath);
        }
        // Covers the request that followed a redirect too, so a POST arriving at /ok as a GET
        // would show here.
        for (const Seen &request : peer.seen)
            EXPECT_EQ(request.method, c.method) << request.path.constData();
    }
}

TEST_F(HttpClientTransportTest, ACutReplyFailsAndTheCallQueuedBesideItIsAnswered) {
    const auto cut = start("GET", "/cut");
    const auto queued = start("GET", "/queued");
    // Both calls are under way together, so the lost connection of one must not decide the outcome
    // of the other.
    ASSERT_WAIT([&] { return cut->has_value() && queued->has_value(); }, 15000);
    ASSERT_TRUE((*cut)->error.has_value());
    EXPECT_EQ((*cut)->error->code, platform::HttpError::NetworkConnectionLost);
    // Once part of a reply has arrived, the call fails and is not repeated.
    EXPECT_EQ(peer.count("/cut"), 1);
    // The message dereferences error, which works because gtest evaluates it only when the check
    // fails, that is, when an error is present.
    EXPECT_FALSE((*queued)->error.has_value()) << (*queued)->error->description.toStdString();
    EXPECT_EQ((*queued)->response.status, 200);
}

} // namespace
