#pragma once

#include "exhibition/map/POIAnnotation.h"

// The pin of a found point on the nearby map: a point annotation under the screen's own name.
class MapCustomAnnotation : public POIAnnotation {
public:
    using POIAnnotation::POIAnnotation;
};
