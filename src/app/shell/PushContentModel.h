#pragma once

#include "platform/model/RecordTraits.h"

#include <QJsonValue>

// A notification payload's content; nothing in the app fills or reads it.
struct PushContentModel {
    qint64 type = 0;
    QJsonValue data;
};
BOOST_DESCRIBE_STRUCT(PushContentModel, (), (type, data))
