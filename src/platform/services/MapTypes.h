#pragma once

#include <QList>
#include <QString>

namespace platform {

// The language the map service answers in.
enum class MapLanguage { Chinese, English };

// A failed map request: a transport failure (the HTTP client's code) or the service's refusal
// (kServiceRefused, with its own info text).
struct MapError {
    static constexpr qint64 kServiceRefused = -2000;
    static constexpr qint64 kBadReply = -2001;
    qint64 code = 0;
    QString description;
};

struct MapAddressComponent {
    QString province;
    QString city;
    QString district;
    QString township;
};

struct MapReGeocode {
    QString formattedAddress;
    MapAddressComponent addressComponent;
};

// One live weather report of a city.
struct MapLiveWeather {
    QString province;
    QString city;
    QString weather; // the description, in the answer's language
    QString temperature;
    QString windDirection;
    QString windPower;
    QString humidity;
    QString reportTime;
};

// A place search around a point.
struct MapPlaceQuery {
    double latitude = 0;
    double longitude = 0;
    QString keywords;
    qint64 radius = 3000; // metres
    qint64 page = 1;      // from 1
    qint64 pageSize = 20;
    QString types; // the service's place-type codes joined by "|"; empty: all types
};

// A place search by keywords alone, anywhere the service knows.
struct MapKeywordQuery {
    QString keywords;
    qint64 page = 1; // from 1
    qint64 pageSize = 20;
};

struct MapPoi {
    QString id;
    QString name;
    QString type;
    QString address;
    QString tel;
    double latitude = 0;
    double longitude = 0;
    qint64 distance = 0; // metres from the query's point
};

} // namespace platform
