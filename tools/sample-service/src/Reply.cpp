/*
 * Builds replies and writes them as JSON: ok() and error() fill a Reply, and envelope() turns it
 * into an object with errcode, errmsg and, unless undefined, data.
 */
#include "Reply.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace sample {

Reply Reply::ok(const QJsonValue &data) {
    Reply reply;
    reply.data = data;
    return reply;
}

Reply Reply::error(int errcode, const QString &errmsg) {
    Reply reply;
    reply.errcode = errcode;
    reply.errmsg = errmsg;
    return reply;
}

Reply Reply::sessionExpired(bool isEn) {
    return error(kCodeSessionExpired,
                 isEn ? QStringLiteral("Your session has expired, please sign in again")
                      : QStringLiteral("登录已过期，请重新登录"));
}

QByteArray Reply::envelope() const {
    QJsonObject object{{QStringLiteral("errcode"), errcode}, {QStringLiteral("errmsg"), errmsg}};
    // Undefined data leaves the key out, while a JSON null is still written as "data":null.
    if (!data.isUndefined())
        object.insert(QStringLiteral("data"), data);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace sample
