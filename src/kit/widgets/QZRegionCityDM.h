#pragma once

#include "kit/widgets/QZRegionDM.h"

// A city with its districts.
struct QZRegionCityDM : QZRegionDM {
    QList<QZRegionDM> d_list;
};
BOOST_DESCRIBE_STRUCT(QZRegionCityDM, (QZRegionDM), (d_list))
