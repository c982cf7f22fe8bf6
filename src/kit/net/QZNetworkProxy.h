#pragma once

#include "kit/net/QZError.h"
#include "kit/net/QZFileUploadBody.h"
#include "kit/net/QZRequestSpec.h"

#include <QNetworkInformation>
#include <QVariantMap>
#include <functional>

// Turns a request description into one HTTP call.
class QZNetworkProxy {
public:
    using RawSuccess = std::function<void(const QByteArray &body)>;
    using Failure = std::function<void(const QZError &error)>;

    // Reads the description's hooks, then performs the call; false (and no callback ever) for an
    // unknown method code.
    template <class Desc>
    static bool requestWithClass(const QVariantMap &params, QObject *context, RawSuccess success,
                                 Failure failure) {
        QZRequestSpec spec;
        spec.host = Desc::requestServerHost();
        spec.path = Desc::requestApiPath();
        spec.method = Desc::requestMethod();
        spec.requestFormat = Desc::requestSerializerType();
        spec.responseFormat = Desc::responseSerializerType();
        spec.timeoutSeconds = Desc::timeoutInterval();
        spec.headers = Desc::setRequestHeader();
        spec.uploadParts = Desc::QZFileUploadBody();
        return perform(spec, params, context, std::move(success), std::move(failure));
    }

    static bool perform(const QZRequestSpec &spec, const QVariantMap &params, QObject *context,
                        RawSuccess success, Failure failure);

    // Holds the HTTP client's calls while the network is unknown or unreachable and lets them go
    // once it is reachable (a local network, a site or the internet); false, and nothing held,
    // when the platform has no reachability backend (a desktop without NetworkManager). Nothing
    // in the app calls it.
    static bool monitorNetworkReachability();
    static bool isReachable(QNetworkInformation::Reachability reachability);

    // The address of a path under a base address, as if the base ended in "/".
    static QUrl addressOf(const QString &host, const QString &path);

    // Appends the upload parts by their kind; a file or stream that cannot be read adds nothing.
    static void setupConstructingBodyWithBlock(QList<platform::MultipartPart> &formData,
                                               const QList<QZFileUploadBody> &fileBody);

    // Installs the formats by code on a call: the Accept header of the reply format (1 JSON,
    // 2 XML, 3 property list, 4 an image; 0 raw bytes asks for nothing; any other means JSON).
    // The request format (0 form, 1 JSON, 2 property list; any other: form) shapes the body, see
    // bodyOf.
    static void setupSerializerParam(platform::HttpRequest &request, int requestType,
                                     int responseType);
    // What the reply format takes: raw bytes always, the others only bytes of their kind (an
    // empty body passes as no content). Anything else fails as undecodable content (-1016).
    static std::optional<QZError> validateReply(int responseType, const QByteArray &body);

    // The body of the fields in a request format, with its content type.
    static QByteArray bodyOf(const QVariantMap &params, int requestFormat, QByteArray *contentType);
};
