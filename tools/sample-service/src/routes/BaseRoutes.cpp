/*
 * Handles picture uploads, image captchas, the region tree, object-store settings and the contact
 * record. The two upload routes write into one in-memory map and the raw "files" route reads from
 * it, so an address they return can be fetched while the service runs. A captcha takes two
 * requests as well: the first issues it and returns its `rand`, the second fetches the picture by
 * that `rand`. The remaining routes build their replies from content data alone and change
 * nothing.
 */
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
    // Just 1 to 8 ASCII letters or digits pass as a suffix. "Photo.JPG" is stored as a UUID plus
    // ".jpg", while a name with no suffix, or an odd one, is stored as the bare UUID.
    static const QRegularExpression kPlainSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const QString suffix = QFileInfo(QString::fromUtf8(part.fileName)).suffix().toLower();
    QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (kPlainSuffix.match(suffix).hasMatch())
        name += u'.' + suffix;
    files.insert(name, part.data);
    return service.baseUrl() + QStringLiteral("/files/") + name;
}

// Names are compared whole, so asking for "file" does not pick up "file[]". The body is parsed
// again on each call, and the list is empty when no part matches.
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
    // Each of the three handlers holds its own shared pointer to the map, which keeps it alive
    // after this function returns.
    service.addRoute(QStringLiteral("base/pic-api/upload"), [&service, files](const Call &call) {
        const QList<FormPart> parts = partsNamed(call, "file");
        if (parts.isEmpty())
            return noFile(call);
        // When several parts are named "file", the first is stored and the others are dropped.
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
        // `sizeof` counts the closing zero byte, hence the minus 1: six characters are cut, and
        // "files/ab.png" is looked up as "ab.png". A bare "files" leaves an empty name, which
        // storeFile never creates, so it ends in the 404 below.
        const auto it = files->constFind(request.path.mid(qsizetype(sizeof("files/") - 1)));
        if (request.method != "GET" || it == files->constEnd())
            return Answer{404, "not found", "text/plain"};
        // The content type is the same for each file; neither the suffix nor the type sent with
        // the upload is used.
        return Answer{200, *it, "application/octet-stream"};
    });
}

// The image captcha: a picture served by the service at captcha/<rand>.png and its `rand`; the
// answer stays with the service.
void addCaptchaRoutes(SampleService &service) {
    service.addRoute(QStringLiteral("base/code-api/get-code"), [&service](const Call &call) {
        const VerifyCodes::Captcha &captcha =
            service.verifyCodes().issueCaptcha(call.field(QStringLiteral("phone")));
        return Reply::ok(QJsonObject{
            {QStringLiteral("inline"), service.baseUrl() + QStringLiteral("/captcha/") +
                                           captcha.rand + QStringLiteral(".png")},
            {QStringLiteral("rand"), captcha.rand},
        });
    });
    service.addRawRoute(QStringLiteral("captcha"), [&service](const RecordedRequest &request) {
        // The `rand` in the path must be 32 lowercase hex digits. The address built in get-code
        // has to keep this shape, or the picture cannot be fetched.
        static const QRegularExpression kPicture(QStringLiteral("^captcha/([0-9a-f]{32})\\.png$"));
        const QRegularExpressionMatch match = kPicture.match(request.path);
        // A path that does not fit the pattern becomes an empty optional, so it gets the same 404
        // as an unknown `rand`.
        const std::optional<VerifyCodes::Captcha> captcha =
            match.hasMatch() ? service.verifyCodes().captcha(match.captured(1)) : std::nullopt;
        if (request.method != "GET" || !captcha)
            return Answer{404, "not found", "text/plain"};
        return Answer{200, captcha->png, "image/png"};
    });
}

// A region without its lower levels.
QJsonObject flatRegion(QJsonObject region) {
    // Removing a key that is absent does nothing, so one function serves provinces, cities and
    // districts.
    region.remove(QStringLiteral("c_list"));
    region.remove(QStringLiteral("d_list"));
    return region;
}

// data_type 1: the whole tree (provinces with c_list, cities with d_list); otherwise the
// regions directly under `upid` (the provinces when it is absent or "0"), flat.
Reply districts(const Call &call) {
    const QJsonArray tree = call.load(QStringLiteral("districts")).toArray();
    if (call.number(QStringLiteral("data_type")) == 1)
        return Reply::ok(tree);
    const QString upid = call.field(QStringLiteral("upid"));
    QJsonArray level;
    // Appends to `level` by reference; the three calls below differ just in which list they pass.
    auto collect = [&](const QJsonArray &regions) {
        for (const QJsonValue &r : regions)
            level.append(flatRegion(r.toObject()));
    };
    if (upid.isEmpty() || upid == u"0")
        collect(tree);
    // The id of a province yields its cities, and the id of a city yields its districts. The id of
    // a district, or an unknown one, matches at neither level and gives an empty list with an ok
    // reply. Ids are compared as text, so they must be JSON strings in the data.
    for (const QJsonValue &p : tree) {
        if (p[u"id"].toString() == upid)
            collect(p[u"c_list"].toArray());
        for (const QJsonValue &c : p[u"c_list"].toArray()) {
            if (c[u"id"].toString() == upid)
                collect(c[u"d_list"].toArray());
        }
    }
    return Reply::ok(level);
}

} // namespace

void addBaseRoutes(SampleService &service) {
    addPictureRoutes(service);
    addCaptchaRoutes(service);

    service.addRoute(QStringLiteral("base/district-api/index"), districts);
    // The object-store settings. The sample service plays the store itself under "oss/".
    service.addRoute(QStringLiteral("base/oss-api/info"), [&service](const Call &call) {
        // The bucket name goes out twice: by itself and inside `visitUrl`. With bucket "b" that
        // address is the service's base followed by "/oss/b/", with the closing slash included.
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
