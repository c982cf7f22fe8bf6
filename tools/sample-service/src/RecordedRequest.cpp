/*
 * Decodes the form body and the query on demand: field() reads through form(), which parses the
 * body again on each call.
 */
#include "RecordedRequest.h"

#include <QUrlQuery>

namespace sample {

namespace {

QString decodeFormPart(QByteArray part) {
    // Plus signs go first: a%2Bb+c must give "a+b c", and the other order would turn the decoded
    // plus into a space.
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

} // namespace

QMap<QString, QStringList> RecordedRequest::form() const {
    QMap<QString, QStringList> fields;
    const QByteArray type = headers.value("content-type").toLower();
    // A request without a content type is still read as a form.
    if (!type.isEmpty() && !type.startsWith("application/x-www-form-urlencoded"))
        return fields;
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // Splits at the first = only, so k=a=b gives k and a=b.
        const qsizetype equals = pair.indexOf('=');
        const QString name = decodeFormPart(equals < 0 ? pair : pair.left(equals));
        const QString value =
            equals < 0 ? QStringLiteral("") : decodeFormPart(pair.mid(equals + 1));
        fields[name].append(value);
    }
    return fields;
}

QString RecordedRequest::field(const QString &name) const {
    const QStringList values = form().value(name);
    return values.isEmpty() ? QString() : values.first();
}

QString RecordedRequest::queryItem(const QString &name) const {
    // Unlike in form(), a plus sign in the query stays a plus sign.
    const QUrlQuery items(query);
    return items.hasQueryItem(name) ? items.queryItemValue(name, QUrl::FullyDecoded) : QString();
}

} // namespace sample
