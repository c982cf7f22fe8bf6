#pragma once

#include "platform/model/RecordMapper.h"

#include <QVariantMap>

// A call without a parameter record.
struct QZNoParam {};

// The field map of a call's parameter: a ready map as it is, a record through the mapper.
class QZRequestFields {
public:
    static QVariantMap of(const QVariantMap &map) { return map; }
    static QVariantMap of(const QZNoParam &) { return {}; }
    template <model::Record T> static QVariantMap of(const T &record) {
        return model::RecordMapper::toVariantMap(record);
    }
};
