#pragma once

#include "kit/widgets/QZRegionCityDM.h"

// A province with its cities.
struct QZRegionProvinceDM : QZRegionDM {
    QList<QZRegionCityDM> c_list;
};
BOOST_DESCRIBE_STRUCT(QZRegionProvinceDM, (QZRegionDM), (c_list))
