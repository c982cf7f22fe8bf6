/*
 * Writes the request kit's log lines and strips credentials from parameters and replies first.
 * Both go through redacted, which rebuilds the value without the secret keys, and then through
 * text, which prints it as indented JSON. Failures log just the path and description, as warnings,
 * whatever the debug setting.
 */
#include "kit/net/QZRequestLog.h"

#include <QJsonDocument>

Q_LOGGING_CATEGORY(lcNet, "brevan.net")

namespace {

// Compares in lower case, so accessToken becomes accesstoken and matches by its ending.
bool isSecretKey(const QString &key) {
    const QString lower = key.toLower();
    // "token", "accessToken", "access_token", "refresh_token", "securityToken", ...
    return lower.endsWith(u"token") || lower == u"password" || lower.contains(u"secret");
}

QString text(const QVariant &value) {
    return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Indented));
}

} // namespace

QVariant QZRequestLog::redacted(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            // A secret key is dropped with everything below it, so {user: {name, token}} is logged
            // as {user: {name}}.
            if (!isSecretKey(it.key()))
                map.insert(it.key(), redacted(it.value()));
        }
        return map;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &element : value.toList())
            list.append(redacted(element));
        return list;
    }
    default:
        return value;
    }
}

void QZRequestLog::logParams(const QVariantMap &fields) {
    qCDebug(lcNet).noquote() << "Req Param:\n" << text(redacted(fields));
}

void QZRequestLog::logResponse(const QByteArray &body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // A body that is not JSON gives an empty value, so only the heading is logged and its raw
    // bytes stay out.
    const QVariant value = document.isNull() ? QVariant() : document.toVariant();
    qCDebug(lcNet).noquote() << "Req Response:\n" << text(redacted(value));
}

void QZRequestLog::logFailure(const QString &path, const QString &description) {
    const QString rule(50, u'=');
    qCWarning(lcNet).noquote() << rule;
    qCWarning(lcNet).noquote() << "Req Api:" << path;
    qCWarning(lcNet).noquote() << "Req Error:" << description;
    qCWarning(lcNet).noquote() << rule;
}
