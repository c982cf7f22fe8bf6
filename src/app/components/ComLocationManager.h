#pragma once

#include <QPointer>
#include <functional>

class QGeoPositionInfoSource;

// The one location helper of the process: each start reports at most one fix to `complete`
// (set right after the start; the fix arrives on a later turn of the event loop), the last of
// the batch the source delivered. A source that is missing or refused shows the alert that
// leads to the settings instead; other location errors are ignored.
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

    void deliverFix();

    QPointer<QGeoPositionInfoSource> m_source;
    bool m_sourceMade = false;
    bool m_updating = false;
    bool m_fixPending = false;
    double m_latitude = 0;
    double m_longitude = 0;
    Complete m_complete;
};
