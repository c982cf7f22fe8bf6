/*
 * Holds the path and file parts of the upload being started. The hooks read them after setSlots
 * and before clearTempData, which also lets go of the file bytes.
 */
#include "kit/net/QZFileUploadReq.h"

namespace {
struct Slots {
    QString path;
    QList<QZFileUploadBody> parts;
};

Slots &uploadSlots() {
    static Slots current;
    return current;
}
} // namespace

void QZFileUploadReq::setSlots(const QString &path, const QList<::QZFileUploadBody> &parts) {
    uploadSlots() = {path, parts};
}

void QZFileUploadReq::clearTempData() {
    uploadSlots() = {};
}

QString QZFileUploadReq::requestApiPath() {
    return uploadSlots().path;
}

// Converts the held parts on each call.
QList<platform::MultipartPart> QZFileUploadReq::QZFileUploadBody() {
    QList<platform::MultipartPart> body;
    QZNetworkProxy::setupConstructingBodyWithBlock(body, uploadSlots().parts);
    return body;
}
