/*
 * Sends HTTP requests through one shared network manager and turns each finished reply into a
 * single completion call. send() either holds the call while suspended, refuses a bad URL, or
 * starts a reply with its own time-out timer. The finished handler then sorts the outcome into
 * time-out, HTTP status, transport error or success, in that order. setSuspended(false) feeds held
 * calls back through send(). The suspension flag and the held list are plain globals without a
 * lock, so these calls belong on one thread.
 */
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

void HttpClient::send(const HttpRequest &request, QObject *context, Completion completion) {
    if (g_suspended) {
        g_held.append({request, context, context != nullptr, std::move(completion)});
        return;
    }
    if (!request.url.isValid() || request.url.scheme().isEmpty()) {
        const HttpError error{HttpError::BadUrl, QStringLiteral("unsupported URL"), 0};
        QPointer<QObject> guard(context);
        const bool guarded = context != nullptr;
        // Reported from the event loop, so that the completion does not run inside send() and
        // callers see the same order as with a network failure.
        QTimer::singleShot(0, qApp, [=] {
            if (!guarded || guard)
                completion(error, HttpResponse{});
        });
        return;
    }

    QNetworkRequest networkRequest(request.url);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    if (!request.contentType.isEmpty())
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);

    QNetworkReply *reply = nullptr;
    if (!request.multipart.isEmpty()) {
        QHttpMultiPart *multipart = multipartOf(request.multipart);
        reply = networkManager().sendCustomRequest(networkRequest, request.method, multipart);
        // The upload reads from the multipart body while it runs, so the body must live as long as
        // the reply and is deleted with it.
        multipart->setParent(reply);
    } else if (request.method == "GET") {
        // As a GET operation, not a custom verb, so that the URL cache serves and keeps it.
        reply = networkManager().get(networkRequest);
    } else if (request.method == "HEAD" || request.method == "DELETE") {
        // `body` is not sent for these verbs, nor for GET above.
        reply = networkManager().sendCustomRequest(networkRequest, request.method);
    } else {
        reply = networkManager().sendCustomRequest(networkRequest, request.method, request.body);
    }

    // Shared by the timer's and the finished handler's lambdas, which each keep a copy of the
    // pointer.
    auto timedOut = std::make_shared<bool>(false);
    // As a child of the reply, the timer goes away with it and cannot fire on a deleted reply.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        // abort() emits finished, so the handler below can run inside this call; the flag has to
        // be set before it.
        reply->abort();
    });
    // The limit covers the whole transfer, since nothing restarts the timer on progress. The
    // default 10.0 gives 10000 ms; 0 falls back to 300 s, or 300000 ms.
    const double seconds =
        request.timeoutSeconds > 0 ? request.timeoutSeconds : HttpRequest::kLongTransferSeconds;
    timer->start(int(seconds * 1000));

    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    // Connected to the application object and not to `context`, so the reply is deleted even when
    // the context has gone.
    QObject::connect(reply, &QNetworkReply::finished, qApp, [=] {
        reply->deleteLater();
        if (guarded && !guard)
            return;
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
        // Tested before reply->error(), because Qt reports 4xx and 5xx replies as errors too: a
        // 404 should give BadServerResponse with status 404, not a transport code. Status 0 means
        // that no HTTP status arrived.
        if (response.status != 0 && (response.status < 200 || response.status > 299)) {
            completion(
                HttpError{HttpError::BadServerResponse,
                          QStringLiteral("Request failed: HTTP status %1").arg(response.status),
                          response.status},
                response);
            return;
        }
        // Also reached when a 2xx reply breaks off midway; the completion then gets the error
        // together with that status.
        if (reply->error() != QNetworkReply::NoError) {
            completion(HttpError{codeOf(reply->error()), reply->errorString(), response.status},
                       response);
            return;
        }
        completion(std::nullopt, response);
    });
}

} // namespace platform
