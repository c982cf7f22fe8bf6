/*
 * Turns Qt's asynchronous requests into blocking calls for the tests. post() and get() build a
 * request with a transfer time-out and pass the open reply to finish(), which pumps the event loop
 * until it ends, copies out the result and releases the reply.
 */
#include "HttpProbe.h"

#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkRequest>

namespace {
constexpr int kTimeoutMs = 5000;
}

// Text that does not parse, or is not an object, gives an empty object, so callers can test
// isEmpty().
QJsonObject ProbeResult::json() const {
    return QJsonDocument::fromJson(body).object();
}

ProbeResult HttpProbe::post(const QString &baseUrl, const QString &path, const QByteArray &form,
                            const Headers &headers) {
    QNetworkRequest request(QUrl(baseUrl + u'/' + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(kTimeoutMs);
    return finish(m_manager.post(request, form));
}

ProbeResult HttpProbe::get(const QString &baseUrl, const QString &path) {
    QNetworkRequest request(QUrl(baseUrl + u'/' + path));
    request.setTransferTimeout(kTimeoutMs);
    return finish(m_manager.get(request));
}

ProbeResult HttpProbe::finish(QNetworkReply *reply) {
    QElapsedTimer clock;
    clock.start();
    // The transfer time-out ends every reply, so one still open is a fault of the probe.
    EXPECT_WAIT([reply] { return reply->isFinished(); }, kTimeoutMs + 1000)
        << reply->url().toString().toStdString();
    ProbeResult result;
    result.elapsedMs = clock.elapsed();
    result.error = reply->error();
    // Without an HTTP response the attribute is invalid and converts to 0, which callers read as
    // no answer.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    result.body = reply->readAll();
    reply->deleteLater();
    return result;
}
