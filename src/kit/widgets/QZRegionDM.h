#pragma once

#include "platform/model/RecordTraits.h"

// One region of the district tree; the wheel shows `name`.
struct QZRegionDM {
    QString id;
    QString level;
    QString name;
    QString upid;
    QString character;
};
BOOST_DESCRIBE_STRUCT(QZRegionDM, (), (id, level, name, upid, character))
