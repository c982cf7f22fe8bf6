#pragma once

#include "kit/net/QZApiRequest.h"
#include "kit/net/QZFileUploadBody.h"

// A multipart POST of file parts to a service path, mapped like every other call. The path and
// parts of the upload being started sit in process-wide slots that the hooks answer.
class QZFileUploadReq : public QZBaseRequest {
public:
    static QString requestApiPath();
    static QList<platform::MultipartPart> QZFileUploadBody();
    static double timeoutInterval() { return -1; } // the HTTP client's long-transfer limit
    static int responseSerializerType() { return kQZResponseRaw; }

    // `param` is a parameter record, a field map or QZNoParam. Completion: (absent, reply) or
    // (error, absent), on the main thread.
    template <class Resp, class Param>
    static void uploadWithParam(const Param &param, const QString &apiPath,
                                const QList<::QZFileUploadBody> &fileBody,
                                QZCompletion<Resp> completed, QObject *context = nullptr) {
        setSlots(apiPath, fileBody);
        requestWithParam<QZFileUploadReq, Resp>(
            param, context,
            [completed](const std::optional<Resp> &response) {
                completed(std::nullopt, response);
                clearTempData();
            },
            [completed](const QZError &error) {
                completed(error, std::nullopt);
                clearTempData();
            });
        // The call has read the slots; holding the bytes any longer serves nothing.
        clearTempData();
    }

    static void clearTempData();

private:
    static void setSlots(const QString &path, const QList<::QZFileUploadBody> &parts);
};
