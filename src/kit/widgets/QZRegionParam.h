#pragma once

#include "platform/model/RecordTraits.h"

// The district request ("base/district-api/index"); carries no token and no language.
struct QZRegionParam {
    QString upid; // null: not sent
    qint64 data_type = 0;
};
BOOST_DESCRIBE_STRUCT(QZRegionParam, (), (upid, data_type))
