#pragma once

#include "kit/ui/QZTableTextConfig.h"

// The detail text on the right of a row; trailing is the gap to the accessory's left edge.
struct QZTableDetailTextConfig : QZTableTextConfig {
    qreal trailing = 10;
};
