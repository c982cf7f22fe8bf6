#pragma once

#include <QPointer>
#include <functional>

class QGeoPositionInfoSource;

// The one location helper of the process: each start reports at most one fix to `complete`
// (set right after the start; the fix arrives on a later turn of the event loop). A source
// that is missing, refused or fails shows the alert that leads to the settings instead.
class ComLocationManager {
public:
    using Complete = std::function<void(double latitude, double longitude)>;

    static ComLocationManager &shared();
    ComLocationManager(const ComLocationManager &) = delete;
    ComLocationManager &operator=(const ComLocationManager &) = delete;

    void startUpdatingLocation();
    void stopUpdatingLocation();
    void setComplete(Complete complete) { m_complete = std::move(complete); }
    void openSetting();

    // Drops the source so the next start makes a new one (tests swap the platform's source).
    void resetSource();

private:
    ComLocationManager() = default;
    QGeoPositionInfoSource *locationManager();

    QPointer<QGeoPositionInfoSource> m_source;
    bool m_sourceMade = false;
    bool m_updating = false;
    Complete m_complete;
};
