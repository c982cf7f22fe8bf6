#pragma once

#include "platform/services/MapService.h"

namespace platform {

// One placemark of the system geocoder.
struct Placemark {
    QString administrativeArea; // province
    QString locality;           // city
    QString subLocality;        // district
    QString name;
};

// The system's reverse geocoder; here it asks the outside map service's host.
class Geocoder {
public:
    using Completion =
        std::function<void(const std::optional<MapError> &, const QList<Placemark> &)>;
    // No placemarks and no error when the service knows nothing at the point.
    static void reverseGeocodeLocation(double latitude, double longitude, MapLanguage language,
                                       QObject *context, Completion completion);
};

} // namespace platform
