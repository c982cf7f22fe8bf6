#include "platform/net/HttpClient.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace platform {
namespace {

qint64 codeOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return HttpError::CannotConnectToHost;
    case QNetworkReply::HostNotFoundError:
        return HttpError::CannotFindHost;
    case QNetworkReply::TimeoutError:
        return HttpError::TimedOut;
    case QNetworkReply::RemoteHostClosedError:
        return HttpError::NetworkConnectionLost;
    // Our own time-out also aborts the reply and ends with this error, but the finished handler
    // checks its flag first, so a time-out is not reported as Cancelled.
    case QNetworkReply::OperationCanceledError:
        return HttpError::Cancelled;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpError::SecureConnectionFailed;
    case QNetworkReply::ProtocolUnknownError:
        return HttpError::UnsupportedUrl;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return HttpError::NotConnectedToInternet;
    default:
        return HttpError::Unknown;
    }
}

// Quotes and line breaks of a part's name or file name are escaped as HTML forms do, so a name
// cannot end its header early.
QByteArray headerSafe(QByteArray text) {
    return text.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
}

// The returned body has no parent yet; the caller must hand it to the reply. An empty file name
// makes a plain field, and an empty MIME type leaves out the part's Content-Type.
QHttpMultiPart *multipartOf(const QList<MultipartPart> &parts) {
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const MultipartPart &part : parts) {
        QHttpPart httpPart;
        QByteArray disposition = "form-data; name=\"" + headerSafe(part.name) + '"';
        if (!part.fileName.isEmpty())
            disposition += "; filename=\"" + headerSafe(part.fileName) + '"';
        httpPart.setRawHeader("Content-Disposition", disposition);
        if (!part.mimeType.isEmpty())
            httpPart.setRawHeader("Content-Type", part.mimeType);
        httpPart.setBody(part.data);
        multipart->append(httpPart);
    }
    return multipart;
}

constexpr int kMaxRedirects = 5;
constexpr char kTooLargeProperty[] = "brevanReplyTooLarge";

HttpClient::ReplyLimits g_limits;

bool isIdempotent(const QByteArray &method) {
    return method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE" ||
           method == "OPTIONS";
}

// 307 and 308 keep the method and the body; 301, 302 and 303 turn other methods into a GET
// without the body, so only a GET or HEAD follows them. Never from https down to http.
bool isFollowable(const HttpRequest &request, int status, const QUrl &target) {
    if (!target.isValid() || target.host().isEmpty())
        return false;
    const QString scheme = target.scheme();
    if (scheme != QLatin1String("https") && scheme != request.url.scheme())
        return false;
    if (status == 307 || status == 308)
        return true;
    return status >= 301 && status <= 303 && (request.method == "GET" || request.method == "HEAD");
}

void tooLarge(QNetworkReply *reply) {
    if (reply->property(kTooLargeProperty).toBool())
        return;
    reply->setProperty(kTooLargeProperty, true);
    reply->abort();
}

struct Attempt {
    int redirects = 0;
    bool resent = false;
};

// A call kept while suspended. A QPointer reads null both when no context was given and when the
// context has been destroyed, so `guarded` records which case it is.
struct HeldCall {
    HttpRequest request;
    QPointer<QObject> context;
    bool guarded = false;
    HttpClient::Completion completion;
};

bool g_suspended = false;
QList<HeldCall> g_held;

void start(const HttpRequest &request, const QPointer<QObject> &guard, bool guarded,
           const HttpClient::Completion &completion, Attempt attempt);

QNetworkReply *sendOut(const HttpRequest &request) {
    QNetworkRequest networkRequest(request.url);
    // Redirects are followed here, where the method and the body are known.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    if (!request.contentType.isEmpty())
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);

    QNetworkAccessManager &manager = HttpClient::networkManager();
    if (!request.multipart.isEmpty()) {
        QHttpMultiPart *multipart = multipartOf(request.multipart);
        QNetworkReply *reply = manager.sendCustomRequest(networkRequest, request.method, multipart);
        multipart->setParent(reply);
        return reply;
    }
    // A GET as a GET operation, not a custom verb, so that the URL cache serves and keeps it.
    if (request.method == "GET")
        return manager.get(networkRequest);
    if (request.method == "HEAD" || request.method == "DELETE")
        return manager.sendCustomRequest(networkRequest, request.method);
    return manager.sendCustomRequest(networkRequest, request.method, request.body);
}

void start(const HttpRequest &request, const QPointer<QObject> &guard, bool guarded,
           const HttpClient::Completion &completion, Attempt attempt) {
    QNetworkReply *reply = sendOut(request);
    const qint64 limit = request.maxReplyBytes > 0 ? request.maxReplyBytes : g_limits.api;
    HttpClient::limitReplySize(reply, limit);
    auto sent = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [sent] { *sent = true; });
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [sent](qint64 bytes, qint64) {
        if (bytes > 0)
            *sent = true;
    });

    auto timedOut = std::make_shared<bool>(false);
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    const double seconds =
        request.timeoutSeconds > 0 ? request.timeoutSeconds : HttpRequest::kLongTransferSeconds;
    timer->start(int(seconds * 1000));

    QObject::connect(reply, &QNetworkReply::finished, qApp, [=] {
        reply->deleteLater();
        if (guarded && !guard)
            return;
        if (HttpClient::isTooLarge(reply)) {
            completion(HttpError{HttpError::DataLengthExceedsMaximum,
                                 QStringLiteral("The reply is larger than %1 bytes.").arg(limit),
                                 0},
                       HttpResponse{});
            return;
        }
        HttpResponse response;
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.body = reply->readAll();
        for (const auto &header : reply->rawHeaderPairs())
            response.headers.append(header);
        if (*timedOut) {
            completion(HttpError{HttpError::TimedOut, QStringLiteral("The request timed out."), 0},
                       response);
            return;
        }

        if (response.status >= 300 && response.status <= 399 && attempt.redirects < kMaxRedirects) {
            const QUrl target = request.url.resolved(
                QUrl::fromEncoded(reply->rawHeader("Location"), QUrl::StrictMode));
            if (isFollowable(request, response.status, target)) {
                HttpRequest next = request;
                next.url = target;
                start(next, guard, guarded, completion, {attempt.redirects + 1, attempt.resent});
                return;
            }
        }
        // A kept-alive connection that closed before any byte of this call's answer: the
        // service never answered it, so it goes out once more where that cannot do it twice.
        const bool closedUnanswered = reply->error() == QNetworkReply::RemoteHostClosedError &&
                                      response.status == 0 && response.body.isEmpty() &&
                                      response.headers.isEmpty();
        if (closedUnanswered && !attempt.resent && (isIdempotent(request.method) || !*sent)) {
            start(request, guard, guarded, completion, {attempt.redirects, true});
            return;
        }
        if (response.status != 0 && (response.status < 200 || response.status > 299)) {
            completion(
                HttpError{HttpError::BadServerResponse,
                          QStringLiteral("Request failed: HTTP status %1").arg(response.status),
                          response.status},
                response);
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            completion(HttpError{codeOf(reply->error()), reply->errorString(), response.status},
                       response);
            return;
        }
        completion(std::nullopt, response);
    });
}

} // namespace

void HttpClient::setSuspended(bool suspended) {
    g_suspended = suspended;
    if (suspended)
        return;
    // The flag is already cleared here, so send() starts these calls instead of holding them
    // again. Taking the list out leaves g_held empty, so the next resume cannot send them twice.
    const QList<HeldCall> held = std::exchange(g_held, {});
    for (const HeldCall &call : held) {
        if (call.guarded && !call.context)
            continue;
        send(call.request, call.context, call.completion);
    }
}

bool HttpClient::isSuspended() {
    return g_suspended;
}

QNetworkAccessManager &HttpClient::networkManager() {
    // Made on first use and owned by the application object, so a QCoreApplication must exist
    // before the first call.
    static QNetworkAccessManager *shared = new QNetworkAccessManager(qApp);
    return *shared;
}

void HttpClient::setReplyLimits(const ReplyLimits &limits) {
    g_limits = limits;
}

HttpClient::ReplyLimits HttpClient::replyLimits() {
    return g_limits;
}

void HttpClient::limitReplySize(QNetworkReply *reply, qint64 maxBytes) {
    // The reply holds at most one byte past the bound before it is dropped.
    reply->setReadBufferSize(maxBytes + 1);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        bool known = false;
        const qint64 announced = reply->rawHeader("Content-Length").toLongLong(&known);
        if (known && announced > maxBytes)
            tooLarge(reply);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maxBytes] {
        if (reply->bytesAvailable() > maxBytes)
            tooLarge(reply);
    });
}

bool HttpClient::isTooLarge(const QNetworkReply *reply) {
    return reply->property(kTooLargeProperty).toBool();
}

void HttpClient::send(const HttpRequest &request, QObject *context, Completion completion) {
    if (g_suspended) {
        g_held.append({request, context, context != nullptr, std::move(completion)});
        return;
    }
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    if (!request.url.isValid() || request.url.scheme().isEmpty()) {
        const HttpError error{HttpError::BadUrl, QStringLiteral("unsupported URL"), 0};
        QTimer::singleShot(0, qApp, [=] {
            if (!guarded || guard)
                completion(error, HttpResponse{});
        });
        return;
    }
    start(request, guard, guarded, completion, {});
}

} // namespace platform
