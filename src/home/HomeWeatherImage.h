#pragma once

#include <QString>
#include <QStringList>

// The app's image for a weather description of the map service (Chinese or English). Every
// description gets one: the kind of weather it names, or an unmarked sky when it names none the
// app draws. An empty description (no report) has none.
class HomeWeatherImage {
public:
    static QString imageNamed(const QString &weather);
    // Every picture imageNamed can answer.
    static QStringList imageNames();
};
