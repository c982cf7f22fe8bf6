#pragma once

#include <QString>

// Levelled log lines "[<letter>]<function>(Line:<line>): <message>" with one process-wide
// minimum level: 0 "D", 1 "I", 2 "W", 3 "E"; 4 silences 0 to 3.
class QZLoggerTool {
public:
    static void setLogLevel(qint32 level); // 0 to 3 as given, anything else 4
    static qint32 logLevel();
    static void logLevel(qint32 level, const QString &file, const QString &function, quint64 line,
                         const QString &log);

    static constexpr qint32 kSilent = 4;
};
