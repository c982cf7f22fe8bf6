/*
 * Keeps uploaded objects in a hash and hands them back by path. Each request passes the bucket and
 * key checks before its method is looked at, so put() receives a resource already checked. An
 * upload must then match the signature computed from its own headers and the store's key pair,
 * while a download needs none. The hash is shared with the route's lambda and lasts as long as it
 * does.
 */
#include "SampleService.h"
#include "routes/Routes.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <memory>

namespace sample {

namespace {

// The content type is kept as uploaded and sent back unchanged on GET.
struct StoredObject {
    QByteArray data;
    QByteArray contentType;
};
using Objects = QHash<QString, StoredObject>; // "bucket/key" -> object

// `code` goes into the XML unescaped, so it must hold no markup characters; the callers pass fixed
// words.
Answer storeError(int status, const QByteArray &code) {
    Answer answer;
    answer.status = status;
    answer.contentType = "application/xml";
    answer.body =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>" + code + "</Code></Error>";
    return answer;
}

// What the request's Authorization must carry for the store's own key pair.
QByteArray expectedAuthorization(const RecordedRequest &request, const QJsonObject &store,
                                 const QString &resource) {
    // Order and line breaks are part of the signature. A header that is absent still leaves its
    // empty line, as in "PUT", "", "image/png", the date, then "/bucket/key".
    const QByteArray toSign = request.method + '\n' + request.headers.value("content-md5") + '\n' +
                              request.headers.value("content-type") + '\n' +
                              request.headers.value("date") + '\n' + '/' + resource.toUtf8();
    const QByteArray secret = store.value(u"accessKeySecret").toString().toUtf8();
    const QByteArray signature =
        QMessageAuthenticationCode::hash(toSign, secret, QCryptographicHash::Sha1).toBase64();
    return "OSS " + store.value(u"accessKeyId").toString().toUtf8() + ':' + signature;
}

Answer put(Objects &objects, const RecordedRequest &request, const QJsonObject &store,
           const QString &resource) {
    if (request.headers.value("authorization") != expectedAuthorization(request, store, resource))
        return storeError(403, "SignatureDoesNotMatch");
    // The digest is optional. When sent it must be the Base64 of the raw MD5 bytes, not of their
    // hex form.
    const QByteArray md5 = request.headers.value("content-md5");
    if (!md5.isEmpty() &&
        md5 != QCryptographicHash::hash(request.body, QCryptographicHash::Md5).toBase64())
        return storeError(400, "InvalidDigest");
    // A second upload to the same resource replaces the first.
    objects.insert(resource, {request.body, request.headers.value("content-type")});
    Answer answer;
    answer.contentType = "application/xml";
    return answer;
}

} // namespace

void addObjectStoreRoutes(SampleService &service) {
    // The object store: PUT oss/<bucket>/<key> signed with the key pair of content/oss.json,
    // GET oss/<bucket>/<key> at the public address. Objects are kept in memory.
    auto objects = std::make_shared<Objects>();
    service.addRawRoute(QStringLiteral("oss"), [&service, objects](const RecordedRequest &request) {
        const QJsonObject store = service.content().raw(QStringLiteral("oss")).toObject();
        // sizeof counts the closing zero, hence the minus 1. "oss/photos/a/b.png" gives resource
        // "photos/a/b.png", bucket "photos" and key "a/b.png".
        const QString resource = request.path.mid(qsizetype(sizeof("oss/") - 1));
        const QString bucket = resource.section(u'/', 0, 0);
        const QString key = resource.section(u'/', 1);
        if (bucket != store.value(u"bucket").toString())
            return storeError(404, "NoSuchBucket");
        // Compares whole segments, so "a/../b" is refused while "a..b" is allowed.
        if (key.isEmpty() || key.split(u'/').contains(QStringLiteral("..")))
            return storeError(400, "InvalidObjectName");
        if (request.method == "PUT")
            return put(*objects, request, store, resource);
        if (request.method == "GET") {
            const auto it = objects->constFind(resource);
            if (it == objects->constEnd())
                return storeError(404, "NoSuchKey");
            return Answer{200, it->data, it->contentType};
        }
        return storeError(405, "MethodNotAllowed");
    });
}

} // namespace sample
