#pragma once

#include <QString>

// The app's image for a weather description of the map service (Chinese or English); an
// empty name for a description the table does not know.
class HomeWeatherImage {
public:
    static QString imageNamed(const QString &weather);
};
