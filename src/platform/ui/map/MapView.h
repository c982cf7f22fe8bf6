#pragma once

#include "platform/ui/map/MapAnnotation.h"
#include "platform/ui/map/MapTileSource.h"
#include "platform/ui/views/View.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <memory>
#include <optional>

namespace ui {

class MapAnnotationView;
class MapTileLoader;
class MapViewDelegate;

// A map in the Web Mercator projection, drawn from the raster tiles of a tile source: centre and
// zoom level (the world is 256 x 2^zoom points wide), the user's position as a blue dot that the
// map can follow, and annotations whose views it asks of its delegate, places and reuses. Tiles,
// dot and pins share one projection. A drag pans (also one that starts on a pin); the wheel, a
// pinch and a double tap zoom around the pointer; a tap on an annotation's view selects it, a
// tap elsewhere deselects.
class MapView : public View {
    Q_OBJECT
public:
    enum class Language { Default, Chinese, English };
    enum class UserTrackingMode { None, Follow };

    explicit MapView(QWidget *parent = nullptr);
    ~MapView() override;

    // The source of maps made from now on (set at launch).
    static void setDefaultTileSource(const MapTileSource &source);
    static MapTileSource defaultTileSource();
    MapTileSource tileSource() const { return m_source; }
    void setTileSource(const MapTileSource &source);
    // The zoom is kept within the source's levels.
    qreal minZoomLevel() const { return m_source.minZoom; }
    qreal maxZoomLevel() const { return m_source.maxZoom; }

    MapViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(MapViewDelegate *delegate) { m_delegate = delegate; }

    MapCoordinate centerCoordinate() const { return m_center; }
    void setCenterCoordinate(const MapCoordinate &center, bool animated = false);
    qreal zoomLevel() const { return m_zoom; }
    void setZoomLevel(qreal zoom, bool animated = false);

    bool showsCompass() const { return m_showsCompass; }
    void setShowsCompass(bool shows);
    Language mapLanguage() const { return m_language; }
    void setMapLanguage(Language language);
    // The tiles' label language: "en" for English, else "zh".
    QString tileLanguage() const;

    // The user's position comes from the map's owner (the platform's location source).
    bool showsUserLocation() const { return m_showsUser; }
    void setShowsUserLocation(bool shows);
    UserTrackingMode userTrackingMode() const { return m_tracking; }
    // Follow: the map centres on the user's position now and whenever it moves; a pan by the
    // user or a region set in code (centre, fit) stops it.
    void setUserTrackingMode(UserTrackingMode mode, bool animated = false);
    std::optional<MapCoordinate> userLocation() const { return m_userLocation; }
    void setUserLocation(const MapCoordinate &location);

    void addAnnotation(const std::shared_ptr<MapAnnotation> &annotation);
    void addAnnotations(const QList<std::shared_ptr<MapAnnotation>> &annotations);
    // Removing the selected annotation deselects it first, telling the delegate.
    void removeAnnotation(const MapAnnotation *annotation);
    void removeAnnotations(const QList<std::shared_ptr<MapAnnotation>> &annotations);
    QList<std::shared_ptr<MapAnnotation>> annotations() const { return m_annotations; }
    // Centres on the annotations and zooms so they all fit, `padding` points from the edges;
    // pins close together are shown no closer than zoom 15.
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

    // The zoom of the tiles drawn now and the tiles that cover the view, nearest the centre first.
    int tileZoom() const;
    QList<MapTileKey> visibleTiles() const;
    // Tiles still being fetched or waiting for their turn.
    int pendingTileCount() const;
    MapTileLoader *tileLoader() const { return m_tiles.get(); }

Q_SIGNALS:
    // Every visible tile is loaded or has failed.
    void tilesSettled();

protected:
    void layoutSubviews() override;
    void paintContent(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPointF worldPoint(const MapCoordinate &coordinate) const;
    MapCoordinate coordinateAt(const QPointF &world) const;
    qreal worldSize() const;
    void placeViews();
    void regionChanged();
    void moveCenter(const MapCoordinate &center);
    void zoomAround(qreal zoom, const QPointF &anchor);
    void press(const QPointF &at);
    void moveTo(const QPointF &at);
    void release(const QPointF &at);
    // The tiles under the view: zoom, tiles across the world, a tile's size in points, where the
    // world's corner lies and the columns and rows in sight (columns may run past the world).
    struct TileGrid {
        int z = 0;
        int count = 1;
        qreal size = 256;
        QPointF origin;
        int left = 0, right = -1, top = 0, bottom = -1;
    };
    TileGrid tileGrid() const;
    void scheduleTiles();
    void requestTiles();
    QUrl tileUrl(const MapTileKey &key) const;
    int tileScale() const;
    void drawTiles(QPainter &painter);
    bool drawFromParent(QPainter &painter, const MapTileKey &key, const QRectF &target);
    void drawAttribution(QPainter &painter);
    void annotationTapped(MapAnnotationView *view);
    MapAnnotationView *makeView(MapAnnotation *annotation);
    void recycle(MapAnnotationView *view);

    MapViewDelegate *m_delegate = nullptr;
    MapTileSource m_source;
    std::unique_ptr<MapTileLoader> m_tiles;
    bool m_tilesScheduled = false;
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
    // A pinch: the zoom and the fingers' distance when it began.
    std::optional<std::pair<qreal, qreal>> m_pinch;
};

} // namespace ui
