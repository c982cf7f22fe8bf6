#pragma once

#include "platform/model/RecordTraits.h"

#include <QJsonValue>
#include <QList>

// A district. Its child lists hold objects of kinds the app does not define; they are kept as
// they came.
struct MoreAreaDM {
    qint64 id = 0;
    QString name;
    qint64 level = 0;
    qint64 upid = 0;
    QList<QJsonValue> c_list;
    QList<QJsonValue> d_list;
};
BOOST_DESCRIBE_STRUCT(MoreAreaDM, (), (id, name, level, upid, c_list, d_list))
