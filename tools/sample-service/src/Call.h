#pragma once

#include "Content.h"
#include "RecordedRequest.h"

#include <QDateTime>
#include <optional>

namespace sample {

// A token the service issued at login.
struct Session {
    QString uid;
    QString token;
    QDateTime startTime;
    QDateTime endTime;
};

// What a route is given: the request, its form fields, the signed-in user and the language.
struct Call {
    RecordedRequest request;
    QMap<QString, QStringList> form;
    std::optional<Session> user; // set when the call carries a live token
    bool isEn = false;           // is_en = 1
    const Content *content = nullptr;

    // The first value of a field, or a null QString.
    QString field(const QString &name) const;
    // A field as an integer; the fallback when absent or not a number.
    qint64 number(const QString &name, qint64 fallback = 0) const;
    // The text in the call's language.
    QString text(const QString &zh, const QString &en) const { return isEn ? en : zh; }
    // A content file in the call's language.
    QJsonValue load(const QString &name) const { return content->load(name, isEn); }
};

} // namespace sample
