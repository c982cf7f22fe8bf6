#pragma once

#include <functional>

class QGeoPositionInfoSource;
class QObject;

namespace platform {

// The position source of the device. With BREVAN_NMEA_FILE set, a simulated source replays
// that NMEA log (development and demos), from its beginning again when a start finds it played
// out; otherwise the system's default source, or none when the system has no location service.
class LocationServices {
public:
    using Factory = std::function<QGeoPositionInfoSource *(QObject *parent)>;

    static QGeoPositionInfoSource *createSource(QObject *parent);
    // Reads the list of the system's position sources (their plugins' descriptions), which the
    // first createSource() would otherwise read on its own thread. Safe from any thread.
    static void preload();
    // Test hook: sources come from the factory; an empty one restores the default.
    static void setSourceFactory(Factory factory);
    // The app's page of the system settings does not exist here: the request is logged.
    static void openAppSettings();
};

} // namespace platform
