/*
 * Answers a reverse geocoding call by asking MapService and reshaping its address into a list of
 * at most one placemark.
 */
#include "platform/services/Geocoder.h"

namespace platform {

void Geocoder::reverseGeocodeLocation(double latitude, double longitude, MapLanguage language,
                                      QObject *context, Completion completion) {
    MapService::reverseGeocode(
        latitude, longitude, language, context,
        [completion = std::move(completion)](const std::optional<MapError> &error,
                                             const MapReGeocode &regeo) {
            QList<Placemark> placemarks;
            const MapAddressComponent &address = regeo.addressComponent;
            // Either a city or a province is enough, so a place with an empty city still gets its
            // placemark. A district alone does not count.
            if (!error && !(address.city.isEmpty() && address.province.isEmpty()))
                placemarks.append(
                    {address.province, address.city, address.district, regeo.formattedAddress});
            completion(error, placemarks);
        });
}

} // namespace platform
