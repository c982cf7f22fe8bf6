#pragma once

#include "platform/ui/MapAnnotation.h"
#include "platform/ui/View.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <memory>
#include <optional>

namespace ui {

class MapAnnotationView;
class MapViewDelegate;

// A map painted by the app in the Web Mercator projection: centre and zoom level (the world is
// 256 x 2^zoom points wide), the user's position as a blue dot that the map can follow, and
// annotations whose views it asks of its delegate, places and reuses. A drag pans, the wheel
// and a double tap zoom; a tap on an annotation's view selects it, a tap elsewhere deselects.
class MapView : public View {
    Q_OBJECT
public:
    enum class Language { Default, Chinese, English };
    enum class UserTrackingMode { None, Follow };

    static constexpr qreal kMinZoomLevel = 3;
    static constexpr qreal kMaxZoomLevel = 19;

    explicit MapView(QWidget *parent = nullptr);
    ~MapView() override;

    MapViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(MapViewDelegate *delegate) { m_delegate = delegate; }

    MapCoordinate centerCoordinate() const { return m_center; }
    void setCenterCoordinate(const MapCoordinate &center, bool animated = false);
    qreal zoomLevel() const { return m_zoom; }
    void setZoomLevel(qreal zoom, bool animated = false);

    bool showsCompass() const { return m_showsCompass; }
    void setShowsCompass(bool shows);
    Language mapLanguage() const { return m_language; }
    void setMapLanguage(Language language) { m_language = language; }

    // The user's position comes from the map's owner (the platform's location source).
    bool showsUserLocation() const { return m_showsUser; }
    void setShowsUserLocation(bool shows);
    UserTrackingMode userTrackingMode() const { return m_tracking; }
    // Follow: the map centres on the user's position now and whenever it moves; a pan stops it.
    void setUserTrackingMode(UserTrackingMode mode, bool animated = false);
    std::optional<MapCoordinate> userLocation() const { return m_userLocation; }
    void setUserLocation(const MapCoordinate &location);

    void addAnnotation(const std::shared_ptr<MapAnnotation> &annotation);
    void addAnnotations(const QList<std::shared_ptr<MapAnnotation>> &annotations);
    // Removing a selected annotation drops the selection without telling the delegate.
    void removeAnnotation(const MapAnnotation *annotation);
    void removeAnnotations(const QList<std::shared_ptr<MapAnnotation>> &annotations);
    QList<std::shared_ptr<MapAnnotation>> annotations() const { return m_annotations; }
    // Centres on the annotations and zooms so they all fit, `padding` points from the edges.
    void showAnnotations(const QList<std::shared_ptr<MapAnnotation>> &annotations, bool animated,
                         qreal padding = 40);

    // An idle view of the identifier, or nullptr.
    MapAnnotationView *dequeueReusableAnnotationView(const QString &identifier);
    MapAnnotationView *viewForAnnotation(const MapAnnotation *annotation) const;

    void selectAnnotation(const MapAnnotation *annotation, bool animated);
    void deselectAnnotation(const MapAnnotation *annotation, bool animated);
    MapAnnotation *selectedAnnotation() const { return m_selected; }

    QPointF pointForCoordinate(const MapCoordinate &coordinate) const;
    MapCoordinate coordinateForPoint(const QPointF &point) const;

protected:
    void layoutSubviews() override;
    void paintContent(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPointF worldPoint(const MapCoordinate &coordinate) const;
    MapCoordinate coordinateAt(const QPointF &world) const;
    qreal worldSize() const;
    void placeViews();
    void regionChanged();
    void annotationTapped(MapAnnotationView *view);
    MapAnnotationView *makeView(MapAnnotation *annotation);
    void recycle(MapAnnotationView *view);

    MapViewDelegate *m_delegate = nullptr;
    MapCoordinate m_center;
    qreal m_zoom = 12;
    bool m_showsCompass = true;
    Language m_language = Language::Default;
    bool m_showsUser = false;
    UserTrackingMode m_tracking = UserTrackingMode::None;
    std::optional<MapCoordinate> m_userLocation;
    QList<std::shared_ptr<MapAnnotation>> m_annotations;
    QHash<const MapAnnotation *, QPointer<MapAnnotationView>> m_views;
    QHash<QString, QList<QPointer<MapAnnotationView>>> m_idle;
    MapAnnotation *m_selected = nullptr;
    std::optional<QPointF> m_pressAt;
    QPointF m_lastDrag;
    bool m_dragged = false;
};

} // namespace ui
