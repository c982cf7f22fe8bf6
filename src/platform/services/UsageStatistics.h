#pragma once

#include <QString>

namespace platform {

// Stand-in for the usage-statistics client: there is no statistics service here, so every event
// is appended as one JSON line to "statistics.jsonl" in the app's data folder (and to the debug
// log when debug output is on).
class UsageStatistics {
public:
    static void start(const QString &appKey, bool debugOutput);
    static void pageStart(const QString &pageName);
    static void pageEnd(const QString &pageName);

    static QString eventsFilePath();
};

} // namespace platform
