/*
 * Signs an upload with the key pair, sends it as one HTTP PUT and waits for the outcome in a local
 * event loop, so the caller sees a plain blocking call. putObject() derives the address, digest,
 * date and signature first, then runs the loop until the reply finishes or the timer aborts it,
 * and finally sorts the result into time-out, refusal by the store, transport failure or success.
 * The object holds just the endpoint and the credentials; manager, timer and reply live within the
 * call.
 */
#include "platform/services/ObjectStoreClient.h"

#include "platform/net/HttpClient.h"
#include "platform/services/ServicesLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>
#include <memory>

namespace platform {

namespace {

// The store's error code ("SignatureDoesNotMatch", ...) from its XML error body.
QString storeErrorCode(const QByteArray &body) {
    QXmlStreamReader xml(body);
    while (xml.readNextStartElement()) {
        // Continuing without skipping makes the next read step into the root's children. For an
        // Error holding Message and then Code, Message is skipped and the text of Code returned;
        // an empty or non-XML body gives an empty string.
        if (xml.name() == u"Error")
            continue;
        if (xml.name() == u"Code")
            return xml.readElementText();
        xml.skipCurrentElement();
    }
    return {};
}

QUrl endpointUrl(const QString &endpoint) {
    // A bare host is reached over HTTPS.
    QUrl url = QUrl::fromUserInput(
        endpoint.contains(u"://") ? endpoint : QStringLiteral("https://") + endpoint);
    // objectUrl() adds its own slash, so a base path "/base/" is kept as "/base".
    if (url.path().endsWith(u'/'))
        url.setPath(url.path().chopped(1));
    return url;
}

} // namespace

ObjectStoreClient::ObjectStoreClient(const QString &endpoint,
                                     const ObjectStoreCredentials &credentials)
    : m_endpoint(endpointUrl(endpoint))
    , m_credentials(credentials) {}

QUrl ObjectStoreClient::objectUrl(const QString &bucket, const QString &key) const {
    QUrl url = m_endpoint;
    url.setPath(url.path() + u'/' + bucket + u'/' + key);
    return url;
}

QByteArray ObjectStoreClient::signature(const QByteArray &secret, const QByteArray &stringToSign) {
    // Qt takes the message before the key, the reverse of this method's parameters.
    return QMessageAuthenticationCode::hash(stringToSign, secret, QCryptographicHash::Sha1)
        .toBase64();
}

QByteArray ObjectStoreClient::stringToSign(const QByteArray &verb, const QByteArray &contentMd5,
                                           const QByteArray &contentType, const QByteArray &date,
                                           const QString &bucket, const QString &key) {
    // An empty field keeps its newline, so the later fields stay in place. The resource is
    // "/bucket/key" in unencoded UTF-8, without the endpoint's base path.
    return verb + '\n' + contentMd5 + '\n' + contentType + '\n' + date + '\n' + '/' +
           bucket.toUtf8() + '/' + key.toUtf8();
}

QByteArray ObjectStoreClient::httpDate(const QDateTime &time) {
    // The C locale keeps day and month names English whatever the user's locale. "GMT" is literal
    // text, so the conversion to UTC must come first: 08:05 at UTC+8 is written 00:05:00 GMT.
    return QLocale::c()
        .toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
        .toLatin1();
}

std::optional<ObjectStoreError>
ObjectStoreClient::putObject(const QString &bucket, const QString &key, const QByteArray &data,
                             const QByteArray &contentType, int timeoutMs) const {
    Q_ASSERT(!QCoreApplication::instance() ||
             QThread::currentThread() != QCoreApplication::instance()->thread());
    const QUrl url = objectUrl(bucket, key);
    if (!url.isValid() || url.host().isEmpty() || bucket.isEmpty())
        return ObjectStoreError{kErrorDomain, -1000, QStringLiteral("invalid store address")};

    // Date, digest and content type are each computed or taken once and used in both signature and
    // headers; a value that differed between them would invalidate the signature.
    const QByteArray date = httpDate(QDateTime::currentDateTimeUtc());
    const QByteArray md5 = QCryptographicHash::hash(data, QCryptographicHash::Md5).toBase64();
    const QByteArray sign = signature(m_credentials.accessKeySecret.toUtf8(),
                                      stringToSign("PUT", md5, contentType, date, bucket, key));

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("Content-MD5", md5);
    request.setRawHeader("Date", date);
    request.setRawHeader("Authorization", "OSS " + m_credentials.accessKeyId.toUtf8() + ':' + sign);

    // A manager of this thread's own; the loop runs only this reply.
    QNetworkAccessManager manager;
    // Declared after the manager, which is its parent, so it is destroyed first; in the other
    // order it would be deleted twice.
    const std::unique_ptr<QNetworkReply> reply(manager.put(request, data));
    HttpClient::limitReplySize(reply.get(), HttpClient::replyLimits().api);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    // A reply that has already finished will not signal again, and the loop would wait for
    // nothing.
    if (!reply->isFinished())
        loop.exec();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    const QNetworkReply::NetworkError networkError = reply->error();
    const QString errorText = reply->errorString();

    // The order of these checks matters: an abort or an HTTP error status also sets the network
    // error, so testing that first would report both as -1004. A 403 with a readable body gives
    // code 403 and the store's own code; without one, "HTTP status 403".
    if (timedOut)
        return ObjectStoreError{kErrorDomain, -1001, QStringLiteral("The request timed out.")};
    if (status != 0 && (status < 200 || status > 299)) {
        const QString code = storeErrorCode(body);
        return ObjectStoreError{kErrorDomain, status,
                                code.isEmpty() ? QStringLiteral("HTTP status %1").arg(status)
                                               : code};
    }
    // Reached with status 0, when no answer came, or with a 2xx answer that broke off.
    if (networkError != QNetworkReply::NoError)
        return ObjectStoreError{kErrorDomain, -1004, errorText};
    return std::nullopt;
}

} // namespace platform
