/*
 * Keeps path, method and format of the call being started in one static value. setSlots replaces
 * all three together, so it must run before the request reads the hooks.
 */
#include "kit/net/QZApiRequest.h"

namespace {
struct Slots {
    QString path;
    int method = kQZMethodGet;
    int format = kQZFormatForm;
};

Slots &callSlots() {
    static Slots current;
    return current;
}
} // namespace

void QZApiRequest::setSlots(const QString &path, int method, int format) {
    callSlots() = {path, method, format};
}

QString QZApiRequest::requestApiPath() {
    return callSlots().path;
}

int QZApiRequest::requestMethod() {
    return callSlots().method;
}

int QZApiRequest::requestSerializerType() {
    return callSlots().format;
}
