#include "SampleService.h"
#include "routes/Routes.h"

#include "MultipartForm.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>
#include <memory>

namespace sample {

namespace {

using StoredFiles = QHash<QString, QByteArray>; // stored name -> bytes

// Keeps one uploaded part under a new name (a UUID and the part's plain suffix); its address.
QString storeFile(const SampleService &service, StoredFiles &files, const FormPart &part) {
    static const QRegularExpression kPlainSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const QString suffix = QFileInfo(QString::fromUtf8(part.fileName)).suffix().toLower();
    QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (kPlainSuffix.match(suffix).hasMatch())
        name += u'.' + suffix;
    files.insert(name, part.data);
    return service.baseUrl() + QStringLiteral("/files/") + name;
}

QList<FormPart> partsNamed(const Call &call, const QByteArray &name) {
    QList<FormPart> found;
    for (const FormPart &part :
         parseMultipart(call.request.headers.value("content-type"), call.request.body)) {
        if (part.name == name)
            found.append(part);
    }
    return found;
}

Reply noFile(const Call &call) {
    return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请选择要上传的文件"),
                                                     QStringLiteral("Choose a file to upload")));
}

void addPictureRoutes(SampleService &service) {
    // Multipart uploads: one part "file", or parts "file[]"; kept in memory, served at "files/".
    auto files = std::make_shared<StoredFiles>();
    service.addRoute(QStringLiteral("base/pic-api/upload"), [&service, files](const Call &call) {
        const QList<FormPart> parts = partsNamed(call, "file");
        if (parts.isEmpty())
            return noFile(call);
        return Reply::ok(
            QJsonObject{{QStringLiteral("url"), storeFile(service, *files, parts.first())}});
    });
    service.addRoute(QStringLiteral("base/pic-api/uploads"), [&service, files](const Call &call) {
        const QList<FormPart> parts = partsNamed(call, "file[]");
        if (parts.isEmpty())
            return noFile(call);
        QJsonArray stored;
        for (const FormPart &part : parts)
            stored.append(QJsonObject{{QStringLiteral("url"), storeFile(service, *files, part)}});
        return Reply::ok(stored);
    });
    service.addRawRoute(QStringLiteral("files"), [files](const RecordedRequest &request) {
        const auto it = files->constFind(request.path.mid(qsizetype(sizeof("files/") - 1)));
        if (request.method != "GET" || it == files->constEnd())
            return Answer{404, "not found", "text/plain"};
        return Answer{200, *it, "application/octet-stream"};
    });
}

} // namespace

void addBaseRoutes(SampleService &service) {
    addPictureRoutes(service);
    // The object-store settings. The sample service plays the store itself under "oss/".
    service.addRoute(QStringLiteral("base/oss-api/info"), [&service](const Call &call) {
        const QJsonObject store = call.content->raw(QStringLiteral("oss")).toObject();
        const QString bucket = store.value(u"bucket").toString();
        const QString endPoint = service.baseUrl() + QStringLiteral("/oss");
        return Reply::ok(QJsonObject{
            {QStringLiteral("bucket"), bucket},
            {QStringLiteral("endPoint"), endPoint},
            {QStringLiteral("visitUrl"), endPoint + u'/' + bucket + u'/'},
            {QStringLiteral("accessKeyId"), store.value(u"accessKeyId")},
            {QStringLiteral("accessKeySecret"), store.value(u"accessKeySecret")},
        });
    });
    // The service's contact record: its hotline and e-mail address (every `type` answers it).
    service.addRoute(QStringLiteral("base/intel-api/info"), [](const Call &call) {
        return Reply::ok(call.load(QStringLiteral("contact")).toObject());
    });
}

} // namespace sample
