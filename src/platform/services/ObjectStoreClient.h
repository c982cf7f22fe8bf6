#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

namespace platform {

// A failed put: the store's refusal (code = HTTP status, description = the store's error code)
// or a transport failure (code = the platform's URL error code).
struct ObjectStoreError {
    QString domain;
    qint64 code = 0;
    QString description;
};

struct ObjectStoreCredentials {
    QString accessKeyId;
    QString accessKeySecret; // never logged
};

// A REST client of an object store that signs each request with the key pair:
//   Authorization: OSS <accessKeyId>:Base64(HMAC-SHA1(secret, VERB\nContent-MD5\nContent-Type\n
//                  Date\n/bucket/key))
// Objects live at <endpoint>/<bucket>/<key>. May be used from any one thread at a time.
class ObjectStoreClient {
public:
    ObjectStoreClient(const QString &endpoint, const ObjectStoreCredentials &credentials);

    // Uploads the bytes and blocks the calling thread (never the main thread) until the store
    // answers or the time-out passes. nullopt on success.
    std::optional<ObjectStoreError> putObject(const QString &bucket, const QString &key,
                                              const QByteArray &data, const QByteArray &contentType,
                                              int timeoutMs = 60000) const;

    QUrl objectUrl(const QString &bucket, const QString &key) const;

    static QByteArray signature(const QByteArray &secret, const QByteArray &stringToSign);
    static QByteArray stringToSign(const QByteArray &verb, const QByteArray &contentMd5,
                                   const QByteArray &contentType, const QByteArray &date,
                                   const QString &bucket, const QString &key);
    static QByteArray httpDate(const QDateTime &time); // RFC 1123, GMT

    static inline const QString kErrorDomain = QStringLiteral("ObjectStoreError");

private:
    QUrl m_endpoint;
    ObjectStoreCredentials m_credentials;
};

} // namespace platform
