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
        CannotDecodeContentData = -1016,
        SecureConnectionFailed = -1200,
    };
    qint64 code = Unknown;
    QString description;
    int status = 0; // the HTTP status when a reply arrived
};

// The HTTP client: one call at a time per send, answered on the main thread. The answer is
// dropped when `context` is destroyed first. Only 2xx replies succeed; others fail with
// BadServerResponse.
class HttpClient {
public:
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
