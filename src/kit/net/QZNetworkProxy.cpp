#include "kit/net/QZNetworkProxy.h"

#include "kit/net/QZNetworkConfig.h"
#include "kit/net/QZRequestLog.h"
#include "platform/model/FormEncoder.h"

#include <QFile>
#include <QJsonDocument>
#include <QXmlStreamWriter>

namespace {

void writePlistValue(QXmlStreamWriter &xml, const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        xml.writeStartElement(QStringLiteral("dict"));
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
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

bool fieldsGoInQuery(int method) {
    return method == kQZMethodGet || method == kQZMethodHead || method == kQZMethodDelete;
}

} // namespace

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
            if (!fileName.isEmpty() && !mimeType.isEmpty())
                formData.append({name, fileName, mimeType, part.data});
            else
                formData.append({name, {}, {}, part.data});
            break;
        case QZFileUploadBody::kFileURL: {
            QFile file(part.fileURL.toLocalFile());
            if (!part.fileURL.isLocalFile() || !file.open(QIODevice::ReadOnly)) {
                qCWarning(lcNet) << "upload part left out, file unreadable:" << part.fileURL;
                break;
            }
            formData.append({name, fileName, mimeType, file.readAll()});
            break;
        }
        case QZFileUploadBody::kInputStream: {
            QIODevice *stream = part.inputStream.get();
            if (!stream || (!stream->isOpen() && !stream->open(QIODevice::ReadOnly)) ||
                part.lengthStream < 0) {
                qCWarning(lcNet) << "upload part left out, stream unreadable:" << part.name;
                break;
            }
            formData.append({name, fileName, mimeType, stream->read(part.lengthStream)});
            break;
        }
        default:
            break;
        }
    }
}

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

bool QZNetworkProxy::perform(const QZRequestSpec &spec, const QVariantMap &params, QObject *context,
                             RawSuccess success, Failure failure) {
    const char *verb = verbOf(spec.method);
    if (!verb) {
        qCWarning(lcNet) << "Error, unsupport method type!";
        return false;
    }
    const bool debug = QZNetworkConfig::sharedConfig().debugMode;
    if (debug)
        QZRequestLog::logParams(params);

    platform::HttpRequest request;
    request.method = verb;
    request.url = addressOf(spec.host, spec.path);
    request.timeoutSeconds = spec.timeoutSeconds;
    for (auto it = spec.headers.cbegin(); it != spec.headers.cend(); ++it)
        request.headers.append({it.key(), it.value()});

    if (fieldsGoInQuery(spec.method)) {
        const QByteArray query = model::FormEncoder::encode(model::RecordMapper::formPairs(params));
        if (!query.isEmpty()) {
            QByteArray address = request.url.toEncoded();
            address += request.url.hasQuery() ? '&' : '?';
            request.url = QUrl::fromEncoded(address + query);
        }
    } else if (spec.method == kQZMethodPost && !spec.uploadParts.isEmpty()) {
        for (const auto &[name, value] : model::RecordMapper::formPairs(params))
            request.multipart.append({name.toUtf8(), {}, {}, value.toUtf8()});
        request.multipart += spec.uploadParts;
    } else {
        request.body = bodyOf(params, spec.requestFormat, &request.contentType);
    }

    const QString path = spec.path;
    platform::HttpClient::send(
        request, context,
        [=](const std::optional<platform::HttpError> &error, const platform::HttpResponse &reply) {
            if (error) {
                QZRequestLog::logFailure(path, error->description);
                failure(*error);
                return;
            }
            success(reply.body);
            if (debug)
                QZRequestLog::logResponse(reply.body);
        });
    return true;
}
