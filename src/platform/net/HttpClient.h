#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// One part of a multipart/form-data body.
struct MultipartPart {
    QByteArray name;
    QByteArray fileName; // empty for a plain field
    QByteArray mimeType;
    QByteArray data;
};

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray contentType; // empty: no body content type
    QByteArray body;
    QList<MultipartPart> multipart; // non-empty: a multipart/form-data body instead of `body`
    double timeoutSeconds = 10.0;   // zero or less: kLongTransferSeconds
    qint64 maxReplyBytes = 0;       // zero or less: the client's bound for API replies

    static constexpr double kLongTransferSeconds = 300.0;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// Transport failures, with the platform's URL error codes.
struct HttpError {
    enum Code : qint64 {
        Unknown = -1,
        Cancelled = -999,
        BadUrl = -1000,
        TimedOut = -1001,
        UnsupportedUrl = -1002,
        CannotFindHost = -1003,
        CannotConnectToHost = -1004,
        NetworkConnectionLost = -1005,
        NotConnectedToInternet = -1009,
        BadServerResponse = -1011,
        DataLengthExceedsMaximum = -1103,
        CannotDecodeContentData = -1016,
        SecureConnectionFailed = -1200,
    };
    qint64 code = Unknown;
    QString description;
    int status = 0; // the HTTP status when a reply arrived
};

// The HTTP client: one call at a time per send, answered on the main thread. The answer is
// dropped when `context` is destroyed first. Only 2xx replies succeed; others fail with
// BadServerResponse. A redirect is followed only where it keeps the method and the body (307 and
// 308, and any redirect of a GET or HEAD) and goes to the same scheme or to https. A call whose
// connection closed before any byte of its answer is sent once more when its method is
// idempotent or it had not gone out yet.
class HttpClient {
public:
    // Size bounds of replies, checked while the body arrives (its announced length and the bytes
    // so far): over one, the call fails with DataLengthExceedsMaximum and its body is dropped.
    struct ReplyLimits {
        qint64 api = 4 * 1024 * 1024;
        qint64 picture = 16 * 1024 * 1024;
        qint64 tile = 2 * 1024 * 1024;
    };
    static void setReplyLimits(const ReplyLimits &limits);
    static ReplyLimits replyLimits();
    // Bounds a reply of the network manager made elsewhere (pictures, tiles): it is aborted once
    // it passes `maxBytes`, and isTooLarge() tells that apart from other failures.
    static void limitReplySize(QNetworkReply *reply, qint64 maxBytes);
    static bool isTooLarge(const QNetworkReply *reply);

    using Completion = std::function<void(const std::optional<HttpError> &, const HttpResponse &)>;
    static void send(const HttpRequest &request, QObject *context, Completion completion);

    // While suspended, calls wait unsent and start in their order once resumed (their time-outs
    // count from then); one whose context went away meanwhile is dropped.
    static void setSuspended(bool suspended);
    static bool isSuspended();

    // The one network access manager of the app's main thread: every request above, the image
    // loader's and the map tiles' go through it, and the URL cache is installed on it.
    static QNetworkAccessManager &networkManager();
};

} // namespace platform
