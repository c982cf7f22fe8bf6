#pragma once

#include "Call.h"

#include <QJsonObject>

namespace sample {

// Addresses and lookups shared by the content routes.
class ContentLinks {
public:
    // A content address made absolute on the service: "images/x.png" -> base + "/images/x.png";
    // empty and absolute ("http...") addresses stay as they are.
    static QString absolute(const QString &base, const QString &address);
    // The service page of a record, relative to the base: "pages/<zh|en>/<kind>/<id>.html".
    static QString pagePath(bool isEn, const QString &kind, const QString &id);
    // The same page without the picture, title and facts that a detail screen's own header
    // shows above it: pagePath + "?part=content".
    static QString contentPagePath(bool isEn, const QString &kind, const QString &id);
    // Whether any of the texts under `keys` holds the words (case-insensitive).
    static bool matches(const QJsonObject &record, const QString &words, const QStringList &keys);
    // The record of a list file whose "id" equals id; empty when there is none.
    static QJsonObject findById(const QJsonArray &records, const QString &id);
    // Makes the picture addresses under `keys` absolute.
    static void absolutize(QJsonObject &record, const QString &base, const QStringList &keys);
};

} // namespace sample
