#pragma once

#include "platform/services/MapTypes.h"

#include <QObject>
#include <functional>
#include <optional>

namespace platform {

// The outside map service: an HTTP client of its host (reverse geocoding, live weather, place
// search) that sends the key given at launch. Answers arrive on the main thread and are
// dropped when `context` goes first.
class MapService {
public:
    static void setApiKey(const QString &key);
    static QString apiKey();
    // The root address of the service ("http://host/map-service").
    static void setServiceUrl(const QString &url);
    static QString serviceUrl();

    template <typename T>
    using Completion = std::function<void(const std::optional<MapError> &, const T &)>;

    static void reverseGeocode(double latitude, double longitude, MapLanguage language,
                               QObject *context, Completion<MapReGeocode> completion);
    // The live reports of a city (by its name), first the city itself.
    static void liveWeather(const QString &city, MapLanguage language, QObject *context,
                            Completion<QList<MapLiveWeather>> completion);
    static void searchAround(const MapPlaceQuery &query, MapLanguage language, QObject *context,
                             Completion<QList<MapPoi>> completion);
    // Points carry no distance (there is no centre).
    static void searchKeyword(const MapKeywordQuery &query, MapLanguage language, QObject *context,
                              Completion<QList<MapPoi>> completion);
};

} // namespace platform
