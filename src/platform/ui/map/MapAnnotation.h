#pragma once

#include <QString>

namespace ui {

// A point on the map in degrees (WGS-84).
struct MapCoordinate {
    double latitude = 0;
    double longitude = 0;
    friend bool operator==(const MapCoordinate &, const MapCoordinate &) = default;
};

// Something a map shows at a coordinate; the map asks its delegate for the view.
class MapAnnotation {
public:
    virtual ~MapAnnotation() = default;
    virtual MapCoordinate coordinate() const = 0;
    virtual QString title() const { return {}; }
    virtual QString subtitle() const { return {}; }
};

// An annotation whose values are set by its owner.
class MapPointAnnotation : public MapAnnotation {
public:
    MapCoordinate coordinate() const override { return m_coordinate; }
    void setCoordinate(const MapCoordinate &coordinate) { m_coordinate = coordinate; }
    QString title() const override { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString subtitle() const override { return m_subtitle; }
    void setSubtitle(const QString &subtitle) { m_subtitle = subtitle; }

private:
    MapCoordinate m_coordinate;
    QString m_title;
    QString m_subtitle;
};

} // namespace ui
