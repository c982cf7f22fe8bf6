#pragma once

#include "platform/services/MapTypes.h"
#include "platform/ui/map/MapAnnotation.h"

// A found point as a plain annotation: its name, its address and its location.
class POIAnnotation : public ui::MapAnnotation {
public:
    explicit POIAnnotation(const platform::MapPoi &poi)
        : m_poi(poi) {}

    const platform::MapPoi &poi() const { return m_poi; }
    ui::MapCoordinate coordinate() const override { return {m_poi.latitude, m_poi.longitude}; }
    QString title() const override { return m_poi.name; }
    QString subtitle() const override { return m_poi.address; }

private:
    platform::MapPoi m_poi;
};
