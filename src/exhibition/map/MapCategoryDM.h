#pragma once

#include "platform/model/RecordTraits.h"

// One category tab of the nearby map: its title and the map service's place-type code.
struct MapCategoryDM {
    QString name;
    QString idPIO;
};
BOOST_DESCRIBE_STRUCT(MapCategoryDM, (), (name, idPIO))
