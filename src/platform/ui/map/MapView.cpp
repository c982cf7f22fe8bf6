/*
 * Turns a centre and a zoom level into a drawn, draggable map: a projection maps coordinates to
 * points, and tiles, dot and pins are placed with it. Changes of region end in regionChanged,
 * which moves the pin views, asks for a repaint, schedules a tile request and then tells the
 * delegate. Painting reads tiles from the loader's memory alone; a deferred pass works out which
 * tiles are missing and hands them to the loader, whose tileLoaded signal brings the next repaint.
 * Mouse and single-finger touch share press, moveTo and release, while wheel, double click and
 * pinch go through zoomAround.
 */
#include "platform/ui/map/MapView.h"

#include "platform/ui/map/MapAnnotationView.h"
#include "platform/ui/map/MapTileLoader.h"
#include "platform/ui/map/MapViewDelegate.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr qreal kTileSize = 256;
// The latitude at which the Web Mercator world becomes a square; at the poles themselves the
// projection runs to infinity, so latitudes are clamped to this.
constexpr qreal kMaxLatitude = 85.05112878;
// In points, measured as horizontal plus vertical travel: 2 across and 1 down is still a tap, 2
// and 2 is a drag.
constexpr qreal kDragThreshold = 4;
constexpr qreal kUserDotRadius = 7;
constexpr qreal kUserHaloRadius = 22;
constexpr qreal kCompassSize = 34;
constexpr qreal kCompassInset = 12;
// Caps only the zoom that showAnnotations picks; the user and setZoomLevel can go closer.
constexpr qreal kMaxFitZoom = 15;
constexpr int kParentLevels = 4; // how far up a loading tile looks for a stand-in
constexpr qreal kAttributionFontSize = 10;
constexpr qreal kAttributionPadding = 3;
const QColor kLandColor(242, 239, 233);
const QColor kUserColor(30, 136, 229);
const QColor kAttributionBack(255, 255, 255, 190);
const QColor kAttributionText(80, 80, 80);

// A function-local static is built on first use, so it doesn't depend on the order in which
// globals are initialised. Until one is set its template is empty, and a map with an empty
// template neither requests nor draws tiles.
MapTileSource &defaultSource() {
    static MapTileSource source;
    return source;
}

} // namespace

void MapView::setDefaultTileSource(const MapTileSource &source) {
    defaultSource() = source;
}

MapTileSource MapView::defaultTileSource() {
    return defaultSource();
}

// The default source is copied here, so changing the default later leaves existing maps as they
// are.
MapView::MapView(QWidget *parent)
    : View(parent)
    , m_source(defaultSource())
    , m_tiles(std::make_unique<MapTileLoader>()) {
    setBackgroundColor(kLandColor);
    setClipsToBounds(true);
    // Without this attribute Qt doesn't deliver touch events to the widget, and the pinch handling
    // in event() would not run.
    setAttribute(Qt::WA_AcceptTouchEvents);
    connect(m_tiles.get(), &MapTileLoader::tileLoaded, this, [this] { update(); });
    connect(m_tiles.get(), &MapTileLoader::settled, this, &MapView::tilesSettled);
}

// Defined here because the header only forward-declares MapTileLoader, and unique_ptr needs the
// complete type to delete it.
MapView::~MapView() = default;

void MapView::setTileSource(const MapTileSource &source) {
    m_source = source;
    // The new source may serve other levels, so the zoom is brought into its range before anything
    // is placed or requested.
    m_zoom = qBound(minZoomLevel(), m_zoom, maxZoomLevel());
    regionChanged();
}

void MapView::setMapLanguage(Language language) {
    if (m_language == language)
        return;
    m_language = language;
    // The language is part of a tile's address when the template has {lang}, so the new tiles have
    // to be looked up; pins don't move, hence no regionChanged.
    scheduleTiles();
    update();
}

QString MapView::tileLanguage() const {
    return m_language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

qreal MapView::worldSize() const {
    // Each zoom level doubles the world: 256 points at zoom 0, 1024 at zoom 2. Fractional zooms
    // give sizes in between.
    return kTileSize * std::pow(2.0, m_zoom);
}

// Gives points from the world's north-west corner at the current zoom, with y growing southwards.
// Latitude 0, longitude 0 at zoom 0 lands on (128, 128). The result is only comparable with points
// computed at the same m_zoom.
QPointF MapView::worldPoint(const MapCoordinate &c) const {
    const qreal lat = qDegreesToRadians(qBound(-kMaxLatitude, c.latitude, kMaxLatitude));
    const qreal x = (c.longitude + 180.0) / 360.0;
    const qreal y = (1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / M_PI) / 2.0;
    return QPointF(x, y) * worldSize();
}

// Inverse of worldPoint, valid for the current zoom only. It does not wrap longitude: a point left
// of the world gives less than -180, which moveCenter brings back into range.
MapCoordinate MapView::coordinateAt(const QPointF &world) const {
    const qreal x = world.x() / worldSize();
    const qreal y = world.y() / worldSize();
    const qreal lat = qRadiansToDegrees(std::atan(std::sinh(M_PI * (1.0 - 2.0 * y))));
    return {lat, x * 360.0 - 180.0};
}

QPointF MapView::pointForCoordinate(const MapCoordinate &coordinate) const {
    // The centre coordinate sits in the middle of the view, so any other one lies at its world
    // distance from the centre plus half the view's size.
    return worldPoint(coordinate) - worldPoint(m_center) + QPointF(width() / 2.0, height() / 2.0);
}

MapCoordinate MapView::coordinateForPoint(const QPointF &point) const {
    return coordinateAt(point - QPointF(width() / 2.0, height() / 2.0) + worldPoint(m_center));
}

void MapView::setCenterCoordinate(const MapCoordinate &center, bool) {
    // A region set in code ends following. Internal moves call moveCenter instead, which leaves
    // the tracking mode alone.
    m_tracking = UserTrackingMode::None;
    moveCenter(center);
}

void MapView::moveCenter(const MapCoordinate &center) {
    qreal longitude = center.longitude;
    // Wraps the longitude into -180 up to but not including 180. For 190, fmod(370, 360) is 10 and
    // 10 - 180 gives -170; for -190, fmod(-10, 360) stays -10 and adding 180 gives 170.
    if (longitude < -180.0 || longitude >= 180.0) {
        longitude = std::fmod(longitude + 180.0, 360.0);
        longitude += longitude < 0 ? 180.0 : -180.0;
    }
    m_center = {qBound(-kMaxLatitude, center.latitude, kMaxLatitude), longitude};
    regionChanged();
}

void MapView::setZoomLevel(qreal zoom, bool) {
    // The centre stays put, so this does not end following.
    m_zoom = qBound(minZoomLevel(), zoom, maxZoomLevel());
    regionChanged();
}

// The coordinate under `anchor` stays under it.
void MapView::zoomAround(qreal zoom, const QPointF &anchor) {
    // Has to be read before m_zoom changes, since the conversion depends on the zoom.
    const MapCoordinate fixed = coordinateForPoint(anchor);
    m_zoom = qBound(minZoomLevel(), zoom, maxZoomLevel());
    const QPointF offset = anchor - QPointF(width() / 2.0, height() / 2.0);
    // At the new zoom, the centre is the fixed point's world position less the anchor's distance
    // from the middle. With the anchor in the middle the offset is zero and the centre doesn't
    // move.
    moveCenter(coordinateAt(worldPoint(fixed) - offset));
}

void MapView::setShowsCompass(bool shows) {
    m_showsCompass = shows;
    update();
}

void MapView::setShowsUserLocation(bool shows) {
    m_showsUser = shows;
    update();
}

void MapView::setUserTrackingMode(UserTrackingMode mode, bool) {
    m_tracking = mode;
    // With no position known yet, the centring happens on the first setUserLocation. moveCenter is
    // used because setCenterCoordinate would switch the mode straight back to None.
    if (mode == UserTrackingMode::Follow && m_userLocation)
        moveCenter(*m_userLocation);
}

void MapView::setUserLocation(const MapCoordinate &location) {
    m_userLocation = location;
    // A position equal to the centre needs just a repaint for the dot; the delegate isn't told of
    // a region change that didn't happen.
    if (m_tracking == UserTrackingMode::Follow && !(location == m_center))
        moveCenter(location);
    else
        update();
}

// The delegate comes last, so it finds the pins already placed for the new region.
void MapView::regionChanged() {
    placeViews();
    update();
    scheduleTiles();
    if (m_delegate)
        m_delegate->regionDidChange(this);
}

void MapView::addAnnotation(const std::shared_ptr<MapAnnotation> &annotation) {
    // Null and already added annotations are ignored, so each annotation has one view.
    if (!annotation || m_views.contains(annotation.get()))
        return;
    // The list's shared pointer keeps the annotation alive; m_views and m_selected hold raw
    // pointers that rely on it.
    m_annotations.append(annotation);
    MapAnnotationView *view = makeView(annotation.get());
    m_views.insert(annotation.get(), view);
    placeViews();
}

void MapView::addAnnotations(const QList<std::shared_ptr<MapAnnotation>> &annotations) {
    for (const auto &annotation : annotations)
        addAnnotation(annotation);
}

MapAnnotationView *MapView::makeView(MapAnnotation *annotation) {
    MapAnnotationView *view =
        m_delegate ? m_delegate->viewForAnnotation(this, annotation) : nullptr;
    if (!view)
        view = new MapAnnotationView(annotation, QString(), this);
    // A view from the idle list had its annotation cleared and was hidden by recycle, so
    // annotation, selection and visibility are all set again here.
    view->setAnnotation(annotation);
    view->setParent(this);
    view->setSelected(false, false);
    view->show();
    return view;
}

// The view stays a hidden child of the map and waits under its reuse identifier for
// dequeueReusableAnnotationView.
void MapView::recycle(MapAnnotationView *view) {
    if (!view)
        return;
    view->hide();
    view->setSelected(false, false);
    view->setAnnotation(nullptr);
    m_idle[view->reuseIdentifier()].append(view);
}

void MapView::removeAnnotation(const MapAnnotation *annotation) {
    for (qsizetype i = 0; i < m_annotations.size(); ++i) {
        if (m_annotations.at(i).get() != annotation)
            continue;
        // The delegate hears of the deselection while the view still shows the annotation.
        if (m_selected == annotation)
            deselectAnnotation(annotation, false);
        // The view lets go of the annotation before the list does, since removeAt may drop the
        // last reference and destroy it.
        recycle(m_views.take(annotation));
        m_annotations.removeAt(i);
        return;
    }
}

void MapView::removeAnnotations(const QList<std::shared_ptr<MapAnnotation>> &annotations) {
    for (const auto &annotation : annotations)
        removeAnnotation(annotation.get());
}

MapAnnotationView *MapView::dequeueReusableAnnotationView(const QString &identifier) {
    auto &idle = m_idle[identifier];
    while (!idle.isEmpty()) {
        // Taking the view off the list keeps it from being handed out twice. Entries whose view
        // has been deleted read as null through QPointer and are skipped.
        if (MapAnnotationView *view = idle.takeLast())
            return view;
    }
    return nullptr;
}

MapAnnotationView *MapView::viewForAnnotation(const MapAnnotation *annotation) const {
    return m_views.value(annotation);
}

void MapView::showAnnotations(const QList<std::shared_ptr<MapAnnotation>> &annotations,
                              bool animated, qreal padding) {
    if (annotations.isEmpty())
        return;
    // Bounds in the world of zoom 0 (one tile wide); each level up doubles them.
    const qreal saved = m_zoom;
    // worldPoint and coordinateAt use m_zoom, so it is set to 0 for the measuring and restored
    // once the centre has been converted back.
    m_zoom = 0;
    QPointF low(qInf(), qInf()), high(-qInf(), -qInf());
    for (const auto &annotation : annotations) {
        const QPointF p = worldPoint(annotation->coordinate());
        low = QPointF(qMin(low.x(), p.x()), qMin(low.y(), p.y()));
        high = QPointF(qMax(high.x(), p.x()), qMax(high.y(), p.y()));
    }
    const QRectF bounds(low, high);
    const MapCoordinate center = coordinateAt(bounds.center());
    m_zoom = saved;
    // At least 1 point, so a view smaller than its padding doesn't lead to the logarithm of zero
    // or of a negative number.
    const qreal w = qMax(1.0, width() - 2 * padding);
    const qreal h = qMax(1.0, height() - 2 * padding);
    qreal zoom = maxZoomLevel();
    // A single pin, or several at one place, has no extent and keeps the maximum zoom, which the
    // cap below then limits.
    if (bounds.width() > 0 || bounds.height() > 0) {
        // The tighter direction decides; a direction without extent counts as infinite and drops
        // out. With 400 points of room and bounds 25 wide and 10 high in 200 points, the scales
        // are 16 and 20, so 16 wins and log2 gives zoom 4.
        const qreal scale = qMin(bounds.width() > 0 ? w / bounds.width() : qInf(),
                                 bounds.height() > 0 ? h / bounds.height() : qInf());
        zoom = std::log2(scale);
    }
    // Pins close together are shown with their neighbourhood, not a street corner.
    m_zoom = qBound(minZoomLevel(), qMin(zoom, kMaxFitZoom), maxZoomLevel());
    // Zoom was set directly, so this one call reports both changes as a single region change. It
    // also ends following.
    setCenterCoordinate(center, animated);
}

void MapView::selectAnnotation(const MapAnnotation *annotation, bool animated) {
    MapAnnotationView *view = m_views.value(annotation);
    if (!view || m_selected == annotation)
        return;
    // One annotation is selected at a time; the delegate hears of the old one's deselection before
    // the new selection.
    if (m_selected)
        deselectAnnotation(m_selected, animated);
    m_selected = view->annotation();
    view->setSelected(true, animated);
    view->raise();
    if (m_delegate)
        m_delegate->didSelectAnnotationView(this, view);
}

void MapView::deselectAnnotation(const MapAnnotation *annotation, bool animated) {
    if (!annotation || m_selected != annotation)
        return;
    // Cleared before the delegate is called, so a nested deselect of the same annotation returns
    // at the check above.
    m_selected = nullptr;
    MapAnnotationView *view = m_views.value(annotation);
    if (!view)
        return;
    view->setSelected(false, animated);
    if (m_delegate)
        m_delegate->didDeselectAnnotationView(this, view);
}

void MapView::annotationTapped(MapAnnotationView *view) {
    if (view && view->annotation())
        selectAnnotation(view->annotation(), true);
}

void MapView::layoutSubviews() {
    placeViews();
}

void MapView::placeViews() {
    for (auto it = m_views.cbegin(); it != m_views.cend(); ++it) {
        MapAnnotationView *view = it.value();
        if (!view)
            continue;
        const QPointF at = pointForCoordinate(it.key()->coordinate()) + view->centerOffset();
        const QSize size = view->size();
        // The view's bottom middle goes on the coordinate, shifted by centerOffset: a 30 by 40
        // view for the point (100, 200) with no offset moves to (85, 160).
        view->move(qRound(at.x() - size.width() / 2.0), qRound(at.y() - size.height()));
    }
}

int MapView::tileZoom() const {
    // Tiles exist at whole levels only, so the nearest one is drawn scaled: zoom 12.4 uses level
    // 12 enlarged, 12.6 uses level 13 reduced.
    return qBound(m_source.minZoom, qRound(m_zoom), m_source.maxZoom);
}

int MapView::tileScale() const {
    return m_source.servesRetinaTiles() && devicePixelRatioF() > 1.5 ? 2 : 1;
}

QUrl MapView::tileUrl(const MapTileKey &key) const {
    return m_source.urlFor(key, tileLanguage(), tileScale());
}

MapView::TileGrid MapView::tileGrid() const {
    TileGrid grid;
    grid.z = tileZoom();
    grid.count = 1 << grid.z;
    // Size on screen at the fractional zoom: at 12.4 it is 256 x 2^0.4, about 338 points; at 12.6
    // with level 13 about 194.
    grid.size = kTileSize * std::pow(2.0, m_zoom - grid.z);
    grid.origin = QPointF(width() / 2.0, height() / 2.0) - worldPoint(m_center);
    // With a 600-point wide view, origin.x at -700 and 256-point tiles, left is floor(2.73) = 2
    // and right is ceil(5.08) - 1 = 5. Rows are clamped to the world, columns are not, because the
    // world repeats sideways.
    grid.left = int(std::floor(-grid.origin.x() / grid.size));
    grid.right = int(std::ceil((width() - grid.origin.x()) / grid.size)) - 1;
    grid.top = qMax(0, int(std::floor(-grid.origin.y() / grid.size)));
    grid.bottom =
        qMin(grid.count - 1, int(std::ceil((height() - grid.origin.y()) / grid.size)) - 1);
    return grid;
}

QList<MapTileKey> MapView::visibleTiles() const {
    QList<MapTileKey> tiles;
    if (width() <= 0 || height() <= 0 || m_source.urlTemplate.isEmpty())
        return tiles;
    const TileGrid grid = tileGrid();
    const QPointF middle(width() / 2.0, height() / 2.0);
    QList<std::pair<qreal, MapTileKey>> placed;
    QSet<MapTileKey> seen;
    for (int y = grid.top; y <= grid.bottom; ++y) {
        for (int column = grid.left; column <= grid.right; ++column) {
            // Wraps a column past the world's edge to a real one, also for negatives, where %
            // alone stays negative: with 8 tiles across, column -1 becomes 7.
            const MapTileKey key{grid.z, ((column % grid.count) + grid.count) % grid.count, y};
            // When the world is narrower than the view the same tile appears in several columns;
            // it is wanted once.
            if (seen.contains(key))
                continue;
            seen.insert(key);
            const QPointF at = grid.origin + QPointF(column + 0.5, y + 0.5) * grid.size;
            placed.append({QLineF(at, middle).length(), key});
        }
    }
    // Stable, so tiles equally far from the middle keep their row and column order from one pass
    // to the next.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &p : placed)
        tiles.append(p.second);
    return tiles;
}

int MapView::pendingTileCount() const {
    // A scheduled pass counts as one, so the count isn't zero between a region change and the
    // request it leads to.
    return m_tiles->inFlight() + m_tiles->queued() + (m_tilesScheduled ? 1 : 0);
}

// Any number of changes in one turn of the event loop lead to a single request pass. The timer is
// bound to this object, so it doesn't fire once the map is destroyed.
void MapView::scheduleTiles() {
    if (m_tilesScheduled)
        return;
    m_tilesScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so a change made during the pass can schedule another.
        m_tilesScheduled = false;
        requestTiles();
    });
}

void MapView::requestTiles() {
    QList<QUrl> missing;
    bool fromDisk = false;
    for (const MapTileKey &key : visibleTiles()) {
        const QUrl url = tileUrl(key);
        if (!m_tiles->cached(url, false).isNull())
            continue;
        // The disk is consulted here and not while painting. A tile found there isn't requested,
        // so the repaint is asked for below instead of coming from tileLoaded.
        if (m_tiles->cached(url).isNull())
            missing.append(url);
        else
            fromDisk = true;
    }
    if (fromDisk)
        update();
    // Called even with an empty list, since that is what cancels requests for tiles no longer in
    // view.
    m_tiles->want(missing);
}

void MapView::resizeEvent(QResizeEvent *event) {
    View::resizeEvent(event);
    // Pin positions count from the middle of the view, so they shift with its size although the
    // centre is unchanged.
    placeViews();
    scheduleTiles();
}

void MapView::showEvent(QShowEvent *event) {
    View::showEvent(event);
    scheduleTiles();
}

// A loading tile shows the matching part of the nearest loaded tile above it, scaled.
bool MapView::drawFromParent(QPainter &painter, const MapTileKey &key, const QRectF &target) {
    for (int up = 1; up <= kParentLevels && key.z - up >= m_source.minZoom; ++up) {
        // Each level up halves column and row. Tile (13, 6) two levels up has parent (3, 1).
        const MapTileKey parent{key.z - up, key.x >> up, key.y >> up};
        const QImage image = m_tiles->cached(tileUrl(parent), false);
        if (image.isNull())
            continue;
        const int parts = 1 << up;
        const qreal w = qreal(image.width()) / parts, h = qreal(image.height()) / parts;
        // Picks the tile's share of the parent image. For (13, 6) under (3, 1) with 4 parts a
        // side, that is column 13 - 12 = 1 and row 6 - 4 = 2, so a 256-pixel image gives the
        // 64-pixel square at (64, 128). Working from the image's own size makes 512-pixel tiles
        // fit too.
        const QRectF source((key.x - (parent.x << up)) * w, (key.y - (parent.y << up)) * h, w, h);
        painter.drawImage(target, image, source);
        return true;
    }
    return false;
}

void MapView::drawTiles(QPainter &painter) {
    if (m_source.urlTemplate.isEmpty())
        return;
    const TileGrid grid = tileGrid();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !qFuzzyCompare(grid.size, kTileSize));
    // Edges are rounded, not sizes: neighbours round the same shared edge, while tile widths may
    // differ by a point.
    const auto edge = [](qreal v) { return std::round(v); };
    for (int y = grid.top; y <= grid.bottom; ++y) {
        for (int column = grid.left; column <= grid.right; ++column) {
            // The key is wrapped for the lookup but the position uses the raw column, so repeated
            // copies of the world are drawn side by side.
            const MapTileKey key{grid.z, ((column % grid.count) + grid.count) % grid.count, y};
            // Whole points, so neighbouring tiles leave no seam.
            const QPointF from = grid.origin + QPointF(column, y) * grid.size;
            const QPointF to = grid.origin + QPointF(column + 1, y + 1) * grid.size;
            const QRectF target(QPointF(edge(from.x()), edge(from.y())),
                                QPointF(edge(to.x()), edge(to.y())));
            const QImage image = m_tiles->cached(tileUrl(key), false);
            if (!image.isNull())
                painter.drawImage(target, image);
            else
                drawFromParent(painter, key, target);
        }
    }
}

void MapView::drawAttribution(QPainter &painter) {
    if (m_source.attribution.isEmpty())
        return;
    QFont font = painter.font();
    font.setPixelSize(int(kAttributionFontSize));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QSizeF text(metrics.horizontalAdvance(m_source.attribution), metrics.height());
    const QRectF box(width() - text.width() - 2 * kAttributionPadding,
                     height() - text.height() - 2 * kAttributionPadding,
                     text.width() + 2 * kAttributionPadding,
                     text.height() + 2 * kAttributionPadding);
    painter.fillRect(box, kAttributionBack);
    painter.setPen(kAttributionText);
    painter.drawText(box, Qt::AlignCenter, m_source.attribution);
}

void MapView::paintContent(QPainter &painter) {
    // Tiles go first, since everything below is painted over them. Pins are child widgets, which
    // Qt paints on top of all of this.
    drawTiles(painter);

    painter.setRenderHint(QPainter::Antialiasing);
    if (m_showsUser && m_userLocation) {
        const QPointF p = pointForCoordinate(*m_userLocation);
        QColor halo = kUserColor;
        halo.setAlphaF(0.15);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(p, kUserHaloRadius, kUserHaloRadius);
        // The white disc of radius 9 under the blue one of radius 7 leaves a 2-point white ring.
        painter.setBrush(Qt::white);
        painter.drawEllipse(p, kUserDotRadius + 2, kUserDotRadius + 2);
        painter.setBrush(kUserColor);
        painter.drawEllipse(p, kUserDotRadius, kUserDotRadius);
    }
    if (m_showsCompass) {
        const QRectF box(width() - kCompassInset - kCompassSize, kCompassInset, kCompassSize,
                         kCompassSize);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 230));
        painter.drawEllipse(box);
        painter.setPen(QColor(200, 40, 36));
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("N"));
    }
    drawAttribution(painter);
}

void MapView::press(const QPointF &at) {
    m_pressAt = at;
    m_lastDrag = at;
    m_dragged = false;
}

void MapView::moveTo(const QPointF &at) {
    if (!m_pressAt)
        return;
    // m_lastDrag stays at the press point until the threshold is passed, so the first step covers
    // the whole distance and the ground catches up with the pointer.
    if (!m_dragged && (at - *m_pressAt).manhattanLength() < kDragThreshold)
        return;
    m_dragged = true;
    m_tracking = UserTrackingMode::None;
    const QPointF delta = at - m_lastDrag;
    m_lastDrag = at;
    // The centre moves against the pointer: dragging right brings in what lies to the west.
    moveCenter(coordinateAt(worldPoint(m_center) - delta));
}

// A tap on a pin selects it; a tap elsewhere deselects.
void MapView::release(const QPointF &at) {
    if (!m_pressAt)
        return;
    const bool tap = !m_dragged;
    // Reset before the tap is handled, so the gesture is over by the time the delegate is called.
    m_pressAt.reset();
    if (!tap)
        return;
    auto *view = qobject_cast<MapAnnotationView *>(childAt(at.toPoint()));
    // childAt returns the deepest child, possibly something inside a pin's view, so the parents
    // are searched up to the map.
    for (QWidget *w = childAt(at.toPoint()); w && !view && w != this; w = w->parentWidget())
        view = qobject_cast<MapAnnotationView *>(w);
    if (view && view->annotation())
        annotationTapped(view);
    else if (m_selected)
        deselectAnnotation(m_selected, true);
}

void MapView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return View::mousePressEvent(event);
    press(event->position());
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent *event) {
    if (!m_pressAt)
        return View::mouseMoveEvent(event);
    moveTo(event->position());
    event->accept();
}

void MapView::mouseReleaseEvent(QMouseEvent *event) {
    if (!m_pressAt)
        return View::mouseReleaseEvent(event);
    release(event->position());
    event->accept();
}

void MapView::mouseDoubleClickEvent(QMouseEvent *event) {
    // While following, the user stays in the middle.
    const QPointF anchor = m_tracking == UserTrackingMode::Follow
                               ? QPointF(width() / 2.0, height() / 2.0)
                               : event->position();
    // Goes to the next whole level: 12.4 and 12 both lead to 13. press isn't called here, so the
    // release that follows a double click isn't taken for another tap.
    zoomAround(qFloor(m_zoom) + 1, anchor);
    event->accept();
}

void MapView::wheelEvent(QWheelEvent *event) {
    // Qt reports 120 for one notch of a common wheel, which zooms by half a level; finer devices
    // send fractions of that.
    const qreal steps = event->angleDelta().y() / 120.0;
    const QPointF anchor = m_tracking == UserTrackingMode::Follow
                               ? QPointF(width() / 2.0, height() / 2.0)
                               : event->position();
    if (steps != 0)
        zoomAround(m_zoom + steps * 0.5, anchor);
    event->accept();
}

bool MapView::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::NativeGesture: {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() != Qt::ZoomNativeGesture)
            break;
        const QPointF anchor = m_tracking == UserTrackingMode::Follow
                                   ? QPointF(width() / 2.0, height() / 2.0)
                                   : mapFromGlobal(gesture->globalPosition());
        // The gesture's value is the change in scale since the last event, so log2 turns it into
        // levels: 0.1 adds about 0.14.
        zoomAround(m_zoom + std::log2(1.0 + gesture->value()), anchor);
        event->accept();
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        // One finger pans and taps like the mouse; two pinch around their middle.
        auto *touch = static_cast<QTouchEvent *>(event);
        const QList<QEventPoint> &points = touch->points();
        if (event->type() == QEvent::TouchCancel) {
            m_pressAt.reset();
            m_pinch.reset();
        } else if (points.size() >= 2) {
            const QPointF a = points.at(0).position(), b = points.at(1).position();
            // At least 1 point, so fingers that meet cause neither a division by zero nor the
            // logarithm of zero.
            const qreal distance = qMax(1.0, QLineF(a, b).length());
            // A second finger ends the pan or tap begun by the first, so lifting the fingers
            // selects nothing.
            m_pressAt.reset();
            if (!m_pinch)
                m_pinch = std::pair{m_zoom, distance};
            const QPointF anchor = m_tracking == UserTrackingMode::Follow
                                       ? QPointF(width() / 2.0, height() / 2.0)
                                       : (a + b) / 2;
            // Measured from the start of the pinch, so rounding doesn't add up: fingers going from
            // 100 to 200 points apart add one level, to 50 take one away.
            zoomAround(m_pinch->first + std::log2(distance / m_pinch->second), anchor);
            if (event->type() == QEvent::TouchEnd)
                m_pinch.reset();
        } else if (points.size() == 1 && !m_pinch) {
            const QPointF at = points.first().position();
            if (event->type() == QEvent::TouchBegin)
                press(at);
            else if (event->type() == QEvent::TouchUpdate)
                moveTo(at);
            else
                release(at);
        } else if (event->type() == QEvent::TouchEnd) {
            // A finger left over from a pinch does nothing until it lifts, which keeps the map
            // from jumping to it; the next touch starts afresh.
            m_pinch.reset();
        }
        // A TouchBegin must be accepted for Qt to send the updates and the end that follow it.
        event->accept();
        return true;
    }
    default:
        break;
    }
    return View::event(event);
}

} // namespace ui
