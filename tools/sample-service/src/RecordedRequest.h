#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace sample {

// One request as the service received it.
struct RecordedRequest {
    QByteArray method;
    QString path;  // without the leading "/", e.g. "usermember/user-api/login"
    QString query; // the address's query, without "?"
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;                      // raw bytes as received

    // The form fields of an x-www-form-urlencoded body; repeated names keep their order.
    // Empty for any other content type.
    QMap<QString, QStringList> form() const;
    // The first value of a form field, or a null QString when the field is absent.
    QString field(const QString &name) const;
    // The first value of a query item of the address, or a null QString.
    QString queryItem(const QString &name) const;
};

} // namespace sample
