/*
 * Turns a request spec and its field map into one HTTP call and checks the reply before the caller
 * sees it. perform is the centre: it picks the verb, address and headers, then puts the fields in
 * the query, in multipart parts or in a body made by bodyOf. The client's completion passes
 * through validateReply, so success gets a body that passed the format check and failure gets the
 * transport or format error. Reachability stands apart: it suspends or resumes the HTTP client as
 * a whole, not a single call.
 */
#include "kit/net/QZNetworkProxy.h"

#include "kit/net/QZNetworkConfig.h"
#include "kit/net/QZRequestLog.h"
#include "platform/model/FormEncoder.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <utility>

namespace {

// Writes one value as a property list element and calls itself for the members of maps and lists,
// so nesting in the fields becomes nesting in the XML. A type without its own case is written as a
// string through toString.
void writePlistValue(QXmlStreamWriter &xml, const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        xml.writeStartElement(QStringLiteral("dict"));
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // A dict has no wrapper per entry: the reader pairs a key with the element right after
            // it, so nothing may be written between these two lines.
            xml.writeTextElement(QStringLiteral("key"), it.key());
            writePlistValue(xml, it.value());
        }
        xml.writeEndElement();
        break;
    }
    case QMetaType::QVariantList:
        xml.writeStartElement(QStringLiteral("array"));
        for (const QVariant &element : value.toList())
            writePlistValue(xml, element);
        xml.writeEndElement();
        break;
    case QMetaType::Bool:
        // A property list boolean is the element name itself, <true/> or <false/>, with no text
        // inside.
        xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case QMetaType::LongLong:
    case QMetaType::Int:
        xml.writeTextElement(QStringLiteral("integer"), value.toString());
        break;
    case QMetaType::Double:
        xml.writeTextElement(QStringLiteral("real"), value.toString());
        break;
    default:
        xml.writeTextElement(QStringLiteral("string"), value.toString());
    }
}

// The map becomes the single root dict inside the plist element; an empty map still gives a
// complete document with an empty dict.
QByteArray plistOf(const QVariantMap &params) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writePlistValue(xml, params);
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Null marks an unknown code, and perform relies on that to refuse the call before it logs or
// builds anything.
const char *verbOf(int method) {
    switch (method) {
    case kQZMethodGet:
        return "GET";
    case kQZMethodPost:
        return "POST";
    case kQZMethodHead:
        return "HEAD";
    case kQZMethodPut:
        return "PUT";
    case kQZMethodDelete:
        return "DELETE";
    case kQZMethodPatch:
        return "PATCH";
    default:
        return nullptr;
    }
}

// Reads the document to its end, since an error may come after a correct root, and compares only
// the first start element with rootName. An empty rootName accepts any root. The loop also stops
// on a parse error, because atEnd turns true then.
bool isWellFormedXml(const QByteArray &body, const QString &rootName = {}) {
    QXmlStreamReader xml(body);
    bool rootSeen = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && !rootSeen) {
            rootSeen = true;
            if (!rootName.isEmpty() && xml.name() != rootName)
                return false;
        }
    }
    return !xml.hasError() && rootSeen;
}

// These methods carry their fields in the address and get no body from perform; POST, PUT and
// PATCH take the other branches.
bool fieldsGoInQuery(int method) {
    return method == kQZMethodGet || method == kQZMethodHead || method == kQZMethodDelete;
}

} // namespace

// Unknown counts as not reachable, so calls stay held until the backend reports a definite
// connection.
bool QZNetworkProxy::isReachable(QNetworkInformation::Reachability reachability) {
    switch (reachability) {
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
        return true;
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Disconnected:
        break;
    }
    return false;
}

// May be called again: the backend is loaded only when no instance exists, and the signal is
// connected once.
bool QZNetworkProxy::monitorNetworkReachability() {
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        qCInfo(lcNet) << "no reachability backend; calls are not held";
        return false;
    }
    QNetworkInformation *information = QNetworkInformation::instance();
    const auto follow = [](QNetworkInformation::Reachability reachability) {
        platform::HttpClient::setSuspended(!isReachable(reachability));
    };
    static bool watching = false;
    // exchange sets the flag and returns its old value, so the first call connects and later calls
    // skip it; a second connection would run follow twice per change.
    if (!std::exchange(watching, true))
        QObject::connect(information, &QNetworkInformation::reachabilityChanged, information,
                         follow);
    // The signal reports changes only, so the present state must be applied by hand or the client
    // would keep its old setting until the next change.
    follow(information->reachability());
    return true;
}

// Without the closing slash, URL resolution replaces the last segment of the base: /api with
// v1/list would give /v1/list, while /api/ gives /api/v1/list. A path that starts with a slash
// still replaces the whole path of the base.
QUrl QZNetworkProxy::addressOf(const QString &host, const QString &path) {
    QString base = host;
    if (!base.endsWith(u'/'))
        base += u'/';
    return QUrl(base).resolved(QUrl(path));
}

void QZNetworkProxy::setupConstructingBodyWithBlock(QList<platform::MultipartPart> &formData,
                                                    const QList<QZFileUploadBody> &fileBody) {
    for (const QZFileUploadBody &part : fileBody) {
        const QByteArray name = part.name.toUtf8();
        const QByteArray fileName = part.fileName.toUtf8();
        const QByteArray mimeType = part.mimeType.toUtf8();
        switch (part.dataType) {
        case QZFileUploadBody::kData:
            // The file name and type are used only as a pair; if either is empty, the bytes go out
            // as a plain form field.
            if (!fileName.isEmpty() && !mimeType.isEmpty())
                formData.append({name, fileName, mimeType, part.data});
            else
                formData.append({name, {}, {}, part.data});
            break;
        case QZFileUploadBody::kFileURL: {
            QFile file(part.fileURL.toLocalFile());
            // A part that cannot be read is logged and skipped, and the loop goes on, so the
            // caller gets fewer parts rather than an error.
            if (!part.fileURL.isLocalFile() || !file.open(QIODevice::ReadOnly)) {
                qCWarning(lcNet) << "upload part left out, file unreadable:" << part.fileURL;
                break;
            }
            formData.append({name, fileName, mimeType, file.readAll()});
            break;
        }
        case QZFileUploadBody::kInputStream: {
            QIODevice *stream = part.inputStream.get();
            // A stream that is already open is read from its present position; a closed one is
            // opened here and left open. A negative length is refused before the read.
            if (!stream || (!stream->isOpen() && !stream->open(QIODevice::ReadOnly)) ||
                part.lengthStream < 0) {
                qCWarning(lcNet) << "upload part left out, stream unreadable:" << part.name;
                break;
            }
            // Takes at most lengthStream bytes, so a stream that has fewer to give makes a shorter
            // part. The whole part is held in memory.
            formData.append({name, fileName, mimeType, stream->read(part.lengthStream)});
            break;
        }
        default:
            break;
        }
    }
}

// The unnamed argument is the request format, which has no effect here; only the reply format
// decides the header.
void QZNetworkProxy::setupSerializerParam(platform::HttpRequest &request, int, int responseType) {
    QByteArray accept;
    switch (responseType) {
    case kQZResponseRaw:
        return;
    case kQZResponseXml:
        accept = "application/xml, text/xml";
        break;
    case kQZResponsePlist:
        accept = "application/x-plist";
        break;
    case kQZResponseImage:
        accept = "image/*";
        break;
    default:
        accept = "application/json, text/json, text/javascript";
    }
    request.headers.append({"Accept", accept});
}

// Decodes the body just to learn whether it can be decoded and drops the result; success later
// hands over the original bytes. No value means the reply is accepted.
std::optional<QZError> QZNetworkProxy::validateReply(int responseType, const QByteArray &body) {
    // Whitespace alone counts as empty, so a reply with no content, such as the answer to a HEAD
    // call, passes for the other formats too.
    if (responseType == kQZResponseRaw || body.trimmed().isEmpty())
        return std::nullopt;
    bool decoded = false;
    switch (responseType) {
    case kQZResponseXml:
        decoded = isWellFormedXml(body);
        break;
    case kQZResponsePlist:
        decoded = isWellFormedXml(body, QStringLiteral("plist"));
        break;
    case kQZResponseImage:
        decoded = !QImage::fromData(body).isNull();
        break;
    default: {
        QJsonParseError error;
        QJsonDocument::fromJson(body, &error);
        decoded = error.error == QJsonParseError::NoError;
    }
    }
    if (decoded)
        return std::nullopt;
    return QZError{platform::HttpError::CannotDecodeContentData,
                   QStringLiteral("The reply is not of the expected format."), 0};
}

// Sets contentType in each branch, so the pointer must not be null. Unknown formats fall to form
// encoding, the same rule as the format enum states.
QByteArray QZNetworkProxy::bodyOf(const QVariantMap &params, int requestFormat,
                                  QByteArray *contentType) {
    switch (requestFormat) {
    case kQZFormatJson:
        *contentType = "application/json";
        return QJsonDocument::fromVariant(params).toJson(QJsonDocument::Compact);
    case kQZFormatPlist:
        *contentType = "application/x-plist";
        return plistOf(params);
    default:
        *contentType = "application/x-www-form-urlencoded";
        return model::FormEncoder::encode(model::RecordMapper::formPairs(params));
    }
}

// False means that nothing was sent and neither callback will run; true means only that the call
// was handed to the client, not that it worked.
bool QZNetworkProxy::perform(const QZRequestSpec &spec, const QVariantMap &params, QObject *context,
                             RawSuccess success, Failure failure) {
    const char *verb = verbOf(spec.method);
    if (!verb) {
        qCWarning(lcNet) << "Error, unsupport method type!";
        return false;
    }
    // Read once and captured below, so a change of the setting during the call cannot log the
    // reply without its parameters, or the reverse.
    const bool debug = QZNetworkConfig::sharedConfig().debugMode;
    if (debug)
        QZRequestLog::logParams(params);

    platform::HttpRequest request;
    request.method = verb;
    request.url = addressOf(spec.host, spec.path);
    request.timeoutSeconds = spec.timeoutSeconds;
    setupSerializerParam(request, spec.requestFormat, spec.responseFormat);
    for (auto it = spec.headers.cbegin(); it != spec.headers.cend(); ++it)
        request.headers.append({it.key(), it.value()});

    if (fieldsGoInQuery(spec.method)) {
        const QByteArray query = model::FormEncoder::encode(model::RecordMapper::formPairs(params));
        if (!query.isEmpty()) {
            // Works on the encoded bytes, so the escapes made by FormEncoder are kept as they are.
            // An address ending in ?a=1 with the field b=2 becomes ?a=1&b=2; without a query the
            // joint is a question mark.
            QByteArray address = request.url.toEncoded();
            address += request.url.hasQuery() ? '&' : '?';
            request.url = QUrl::fromEncoded(address + query);
        }
    } else if (spec.method == kQZMethodPost && !spec.uploadParts.isEmpty()) {
        // With upload parts the request format no longer counts: the fields become plain multipart
        // parts, placed before the files. Only POST gets here, so the parts of a spec with another
        // method are not sent.
        for (const auto &[name, value] : model::RecordMapper::formPairs(params))
            request.multipart.append({name.toUtf8(), {}, {}, value.toUtf8()});
        request.multipart += spec.uploadParts;
    } else {
        request.body = bodyOf(params, spec.requestFormat, &request.contentType);
    }

    // The completion may run after spec is gone, so it captures copies of the values it needs
    // rather than the reference.
    const QString path = spec.path;
    const int responseFormat = spec.responseFormat;
    platform::HttpClient::send(
        request, context,
        [=](const std::optional<platform::HttpError> &error, const platform::HttpResponse &reply) {
            // A transport error goes first and skips the format check, since its body says nothing
            // about the reply.
            const std::optional<QZError> failed =
                error ? error : validateReply(responseFormat, reply.body);
            if (failed) {
                QZRequestLog::logFailure(path, failed->description);
                failure(*failed);
                return;
            }
            success(reply.body);
            if (debug)
                QZRequestLog::logResponse(reply.body);
        });
    return true;
}
