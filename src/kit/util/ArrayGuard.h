#pragma once

#include <QList>
#include <QString>

// Lookups by an index that may lie outside the list: an index outside writes
// "Array object exception:<reason>" to the log and yields null; the caller goes on without it.
class ArrayGuard {
public:
    template <class T> static const T *objectAtIndex(const QList<T> &list, qint64 index) {
        if (index >= 0 && index < list.size())
            return &list.at(qsizetype(index));
        logOutOfRange(index, list.size());
        return nullptr;
    }
    // A missing list yields null without a log line.
    template <class T> static const T *objectAtIndex(const QList<T> *list, qint64 index) {
        return list ? objectAtIndex(*list, index) : nullptr;
    }

private:
    static void logOutOfRange(qint64 index, qsizetype count);
};
