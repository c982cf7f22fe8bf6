#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcNet)

// Development logs of the request kit. Credentials (tokens, passwords, key secrets) never reach
// the log, at any depth.
class QZRequestLog {
public:
    static QVariant redacted(const QVariant &value);
    static void logParams(const QVariantMap &fields);
    static void logResponse(const QByteArray &body);
    static void logFailure(const QString &path, const QString &description);
};
