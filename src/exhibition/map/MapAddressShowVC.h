/*
 * Holds a place's coordinates and address for a map screen. The caller sets them first, then shows
 * the screen.
 */
#pragma once

#include "app/shell/BaseViewController.h"
#include "platform/ui/map/MapViewDelegate.h"

namespace ui {
class MapView;
}

// A full-screen map centred on one place; the address is kept with it but not shown.
class MapAddressShowVC : public BaseViewController, public ui::MapViewDelegate {
    Q_OBJECT
public:
    static constexpr double kZoomLevel = 12;

    using BaseViewController::BaseViewController;

    double latitude() const { return m_latitude; }
    // Only stores the value; a map that is already built doesn't move. setLongitude works the same
    // way.
    void setLatitude(double latitude) { m_latitude = latitude; }
    double longitude() const { return m_longitude; }
    void setLongitude(double longitude) { m_longitude = longitude; }
    QString strAddress() const { return m_strAddress; }
    void setStrAddress(const QString &address) { m_strAddress = address; }

    ui::MapView *mapView() const { return m_mapView; }

    void createUI() override;

protected:
    void viewDidLoad() override;

private:
    // Without a call to the setters the map centres on latitude 0, longitude 0.
    double m_latitude = 0;
    double m_longitude = 0;
    QString m_strAddress;
    // Null until createUI has run, so mapView() gives nothing usable before the screen loads.
    ui::MapView *m_mapView = nullptr;
};
