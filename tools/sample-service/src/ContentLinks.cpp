/*
 * Builds addresses for pages and pictures and searches JSON records. The functions keep no state;
 * absolutize applies absolute to fields of the caller's record in place.
 */
#include "ContentLinks.h"

#include <QJsonArray>

namespace sample {

QString ContentLinks::absolute(const QString &base, const QString &address) {
    if (address.isEmpty() || address.startsWith(u"http://") || address.startsWith(u"https://"))
        return address;
    // The slash is added here, so the base should not end with one nor the address start with one.
    return base + u'/' + address;
}

QString ContentLinks::pagePath(bool isEn, const QString &kind, const QString &id) {
    return QStringLiteral("pages/%1/%2/%3.html").arg(isEn ? u"en" : u"zh", kind, id);
}

QString ContentLinks::contentPagePath(bool isEn, const QString &kind, const QString &id) {
    return pagePath(isEn, kind, id) + QStringLiteral("?part=content");
}

bool ContentLinks::matches(const QJsonObject &record, const QString &words,
                           const QStringList &keys) {
    for (const QString &key : keys) {
        if (record.value(key).toString().contains(words, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QJsonObject ContentLinks::findById(const QJsonArray &records, const QString &id) {
    for (const QJsonValue &value : records) {
        // Ids compare as strings: a numeric id reads as empty text. The first match wins.
        if (value[u"id"].toString() == id)
            return value.toObject();
    }
    return {};
}

void ContentLinks::absolutize(QJsonObject &record, const QString &base, const QStringList &keys) {
    for (const QString &key : keys) {
        // Without this check, insert would add an empty field for an absent key.
        if (record.contains(key))
            record.insert(key, absolute(base, record.value(key).toString()));
    }
}

} // namespace sample
