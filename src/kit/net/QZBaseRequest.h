#pragma once

#include "kit/net/QZNetworkProxy.h"
#include "kit/net/QZRequestFields.h"
#include "platform/model/RecordMapper.h"

// A request description: class-level hooks that a description type hides to change how its
// calls are made.
class QZBaseRequest {
public:
    static QString requestServerHost();
    static QString requestApiPath() { return {}; }
    static int requestMethod() { return kQZMethodPost; }
    static int requestSerializerType() { return kQZFormatForm; }
    static int responseSerializerType() { return kQZResponseRaw; }
    static double timeoutInterval();
    static QMap<QByteArray, QByteArray> setRequestHeader() { return {}; }
    static QList<platform::MultipartPart> QZFileUploadBody() { return {}; }

    // Maps the reply of a call into a record of Resp; QByteArray takes the raw bytes. Bytes that
    // are not JSON give no record.
    template <class Resp> static std::optional<Resp> mapReply(const QByteArray &body) {
        if constexpr (std::is_same_v<Resp, QByteArray>)
            return body;
        else
            return model::RecordMapper::fromJsonBytes<Resp>(body);
    }

    // Starts a call of description Desc with a parameter record or a ready field map.
    template <class Desc, class Resp, class Param>
    static bool requestWithParam(const Param &param, QObject *context,
                                 std::function<void(std::optional<Resp>)> success,
                                 QZNetworkProxy::Failure failure) {
        return QZNetworkProxy::requestWithClass<Desc>(
            QZRequestFields::of(param), context,
            [success = std::move(success)](const QByteArray &body) {
                success(mapReply<Resp>(body));
            },
            std::move(failure));
    }
};
