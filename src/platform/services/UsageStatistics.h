#pragma once

#include <QString>

namespace platform {

// Stand-in for the usage-statistics client: there is no statistics service here, so every event
// is appended as one JSON line to "statistics.jsonl" in the app's data folder (and to the debug
// log when debug output is on). The file is bounded: once full it becomes "statistics.1.jsonl",
// replacing the one before, and a new one starts.
class UsageStatistics {
public:
    static void start(const QString &appKey, bool debugOutput);
    static void pageStart(const QString &pageName);
    static void pageEnd(const QString &pageName);

    static QString eventsFilePath();
    static QString previousEventsFilePath();
};

} // namespace platform
