/*
 * Writes the log line for a lookup outside a list.
 */
#include "kit/util/ArrayGuard.h"

#include "kit/util/KitUtilLog.h"

void ArrayGuard::logOutOfRange(qint64 index, qsizetype count) {
    // Index 5 in a list of 3 reads "[0 .. 2]"; an empty list has its own wording, since count - 1
    // would print -1.
    const QString reason =
        count == 0 ? QStringLiteral("index %1 beyond bounds for empty array").arg(index)
                   : QStringLiteral("index %1 beyond bounds [0 .. %2]").arg(index).arg(count - 1);
    qCWarning(lcKitUtil).noquote() << QStringLiteral("Array object exception:%1").arg(reason);
}
