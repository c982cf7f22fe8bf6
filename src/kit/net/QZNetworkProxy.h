#pragma once

#include "kit/net/QZError.h"
#include "kit/net/QZFileUploadBody.h"
#include "kit/net/QZRequestSpec.h"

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

    // The address of a path under a base address, as if the base ended in "/".
    static QUrl addressOf(const QString &host, const QString &path);

    // Appends the upload parts by their kind; a file or stream that cannot be read adds nothing.
    static void setupConstructingBodyWithBlock(QList<platform::MultipartPart> &formData,
                                               const QList<QZFileUploadBody> &fileBody);

    // The body of the fields in a request format, with its content type.
    static QByteArray bodyOf(const QVariantMap &params, int requestFormat, QByteArray *contentType);
};
