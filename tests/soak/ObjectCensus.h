#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace soak {

// Counts the live QObjects of the process by class, through Qt's object hooks, so that a run can
// show which kinds accumulate. Installed once, before the objects to count are made.
class ObjectCensus {
public:
    static void install();
    static bool isInstalled();
    static qsizetype liveCount();
    // Live objects by class name.
    static QHash<QString, int> byClass();
    // The classes whose count grew from `before` to `after`, most first, as "class +n (m)".
    static QStringList growth(const QHash<QString, int> &before, const QHash<QString, int> &after,
                              int lines);
};

} // namespace soak
