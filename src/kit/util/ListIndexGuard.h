#pragma once

#include "kit/util/KitUtilLog.h"

#include <QList>

// Takes a list element by an index that may lie outside the list: outside, the log gets one
// line and the caller goes on without the element.
class ListIndexGuard {
public:
    template <class T> static const T *at(const QList<T> &list, qint64 index) {
        if (index < 0 || index >= qint64(list.size())) {
            qCWarning(lcKitUtil).noquote()
                << QStringLiteral("Array object exception:index %1 beyond bounds [0 .. %2)")
                       .arg(index)
                       .arg(list.size());
            return nullptr;
        }
        return &list.at(qsizetype(index));
    }
};
