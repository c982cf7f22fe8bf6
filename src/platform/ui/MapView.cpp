/*
 * Converts between coordinates, world points at the current zoom and points in the view, and
 * paints a grid, the user's dot and a compass over that projection. Changes of centre or zoom end
 * in regionChanged, which moves the annotation views, repaints and then tells the delegate.
 * Annotations are kept alive by m_annotations, while m_views maps their raw pointers to the views
 * on show and m_idle pools views for reuse by identifier. Mouse input feeds the same setters or
 * regionChanged, with m_pressAt marking a press in progress.
 */
#include "platform/ui/MapView.h"

#include "platform/ui/MapAnnotationView.h"
#include "platform/ui/MapViewDelegate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>
#include <cmath>

namespace ui {
namespace {

constexpr qreal kTileSize = 256;
// At this latitude the projection reaches the edge of the square world; clamping to it also keeps
// the tangent and 1/cos finite towards the poles.
constexpr qreal kMaxLatitude = 85.05112878;
constexpr qreal kDragThreshold = 4;
constexpr qreal kUserDotRadius = 7;
constexpr qreal kUserHaloRadius = 22;
constexpr qreal kCompassSize = 34;
constexpr qreal kCompassInset = 12;
const QColor kLandColor(242, 239, 233);
const QColor kGridColor(224, 220, 212);
const QColor kUserColor(30, 136, 229);

} // namespace

MapView::MapView(QWidget *parent)
    : View(parent) {
    setBackgroundColor(kLandColor);
    setClipsToBounds(true);
}

MapView::~MapView() = default;

qreal MapView::worldSize() const {
    return kTileSize * std::pow(2.0, m_zoom);
}

// World points start at the top left, with y growing southwards. Latitude 0, longitude 0 at zoom 0
// gives x = y = 0.5, so the point is (128, 128).
QPointF MapView::worldPoint(const MapCoordinate &c) const {
    const qreal lat = qDegreesToRadians(qBound(-kMaxLatitude, c.latitude, kMaxLatitude));
    const qreal x = (c.longitude + 180.0) / 360.0;
    const qreal y = (1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / M_PI) / 2.0;
    return QPointF(x, y) * worldSize();
}

// The inverse of worldPoint, valid only for a point taken at the same zoom, because both scale by
// worldSize().
MapCoordinate MapView::coordinateAt(const QPointF &world) const {
    const qreal x = world.x() / worldSize();
    const qreal y = world.y() / worldSize();
    const qreal lat = qRadiansToDegrees(std::atan(std::sinh(M_PI * (1.0 - 2.0 * y))));
    return {lat, x * 360.0 - 180.0};
}

// The offset from the centre in world points, shifted by half the view's size so that m_center
// falls in the middle.
QPointF MapView::pointForCoordinate(const MapCoordinate &coordinate) const {
    return worldPoint(coordinate) - worldPoint(m_center) + QPointF(width() / 2.0, height() / 2.0);
}

MapCoordinate MapView::coordinateForPoint(const QPointF &point) const {
    return coordinateAt(point - QPointF(width() / 2.0, height() / 2.0) + worldPoint(m_center));
}

void MapView::setCenterCoordinate(const MapCoordinate &center, bool) {
    m_center = {qBound(-kMaxLatitude, center.latitude, kMaxLatitude), center.longitude};
    regionChanged();
}

void MapView::setZoomLevel(qreal zoom, bool) {
    m_zoom = qBound(kMinZoomLevel, zoom, kMaxZoomLevel);
    regionChanged();
}

void MapView::setShowsCompass(bool shows) {
    m_showsCompass = shows;
    update();
}

void MapView::setShowsUserLocation(bool shows) {
    m_showsUser = shows;
    update();
}

void MapView::setUserTrackingMode(UserTrackingMode mode, bool animated) {
    m_tracking = mode;
    // With no position known yet only the mode is stored; the next setUserLocation then centres
    // the map.
    if (mode == UserTrackingMode::Follow && m_userLocation)
        setCenterCoordinate(*m_userLocation, animated);
}

void MapView::setUserLocation(const MapCoordinate &location) {
    m_userLocation = location;
    if (m_tracking == UserTrackingMode::Follow)
        setCenterCoordinate(location);
    else
        update();
}

void MapView::regionChanged() {
    // Views move before the delegate is told, so it finds them at their new places.
    placeViews();
    update();
    if (m_delegate)
        m_delegate->regionDidChange(this);
}

void MapView::addAnnotation(const std::shared_ptr<MapAnnotation> &annotation) {
    // Null and already added annotations are ignored, which keeps one view for each annotation.
    if (!annotation || m_views.contains(annotation.get()))
        return;
    m_annotations.append(annotation);
    MapAnnotationView *view = makeView(annotation.get());
    m_views.insert(annotation.get(), view);
    placeViews();
}

void MapView::addAnnotations(const QList<std::shared_ptr<MapAnnotation>> &annotations) {
    for (const auto &annotation : annotations)
        addAnnotation(annotation);
}

// The delegate may return a view from the idle pool, so the annotation, parent, selection and
// visibility are all set again here. Without a delegate, or when it returns null, a plain view is
// made.
MapAnnotationView *MapView::makeView(MapAnnotation *annotation) {
    MapAnnotationView *view =
        m_delegate ? m_delegate->viewForAnnotation(this, annotation) : nullptr;
    if (!view)
        view = new MapAnnotationView(annotation, QString(), this);
    view->setAnnotation(annotation);
    view->setParent(this);
    view->setSelected(false, false);
    // A reused view may still be connected from its earlier use; without this a tap would be
    // handled more than once.
    disconnect(view, &MapAnnotationView::tappedToSelect, this, nullptr);
    connect(view, &MapAnnotationView::tappedToSelect, this, &MapView::annotationTapped);
    view->show();
    return view;
}

// Hides the view and detaches it from its annotation, then pools it under its own identifier for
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
        // The selection is a raw pointer and must not outlive the annotation.
        if (m_selected == annotation)
            m_selected = nullptr;
        // The view lets go of the annotation before removeAt, which may drop the last reference to
        // it.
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
    // Pooled views are held by QPointer, so entries whose view has been deleted read as null and
    // are passed over.
    while (!idle.isEmpty()) {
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
    // worldPoint and coordinateAt read m_zoom, so it is set to 0 for the measuring and restored
    // once the centre is known.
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
    // The floor of 1 keeps the scale positive when the padding takes up the whole view.
    const qreal w = qMax(1.0, width() - 2 * padding);
    const qreal h = qMax(1.0, height() - 2 * padding);
    // Stays in force when all the annotations share one point and there is no extent to fit.
    qreal zoom = kMaxZoomLevel;
    if (bounds.width() > 0 || bounds.height() > 0) {
        // The tighter axis decides, and an axis without extent counts as infinite. A 400 point
        // wide view with padding 40 leaves 320; bounds 10 wide at zoom 0 need a scale of 32, which
        // is zoom 5.
        const qreal scale = qMin(bounds.width() > 0 ? w / bounds.width() : qInf(),
                                 bounds.height() > 0 ? h / bounds.height() : qInf());
        zoom = std::log2(scale);
    }
    // Set directly, so that the region changes once, in setCenterCoordinate, with centre and zoom
    // both new.
    m_zoom = qBound(kMinZoomLevel, zoom, kMaxZoomLevel);
    setCenterCoordinate(center, animated);
}

void MapView::selectAnnotation(const MapAnnotation *annotation, bool animated) {
    MapAnnotationView *view = m_views.value(annotation);
    if (!view || m_selected == annotation)
        return;
    // The old selection ends first, so the delegate hears of the deselection before the new
    // selection.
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
    // Cleared before the delegate is called, so selectedAnnotation() is already null in its
    // callback.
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
        // The bottom centre of the view sits on the point: a 30 x 40 view for (100, 100) goes to
        // (85, 60).
        view->move(qRound(at.x() - size.width() / 2.0), qRound(at.y() - size.height()));
    }
}

void MapView::paintContent(QPainter &painter) {
    // Tile borders give the map its scale and show the pans.
    painter.setPen(QPen(kGridColor, 1));
    const QPointF origin = pointForCoordinate(coordinateAt(QPointF(0, 0)));
    const qreal step = kTileSize;
    // fmod keeps the sign of the origin, so one more step back makes the first line start at or
    // before the edge. An origin at -600 leaves -88 and starts at -344, giving lines at -88, 168
    // and so on.
    const qreal startX = std::fmod(origin.x(), step) - step;
    const qreal startY = std::fmod(origin.y(), step) - step;
    for (qreal x = startX; x < width(); x += step)
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    for (qreal y = startY; y < height(); y += step)
        painter.drawLine(QPointF(0, y), QPointF(width(), y));

    painter.setRenderHint(QPainter::Antialiasing);
    if (m_showsUser && m_userLocation) {
        const QPointF p = pointForCoordinate(*m_userLocation);
        QColor halo = kUserColor;
        halo.setAlphaF(0.15);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(p, kUserHaloRadius, kUserHaloRadius);
        // This disc is 2 points larger than the blue one painted over it, which leaves a white
        // ring.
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
}

void MapView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return View::mousePressEvent(event);
    m_pressAt = event->position();
    m_lastDrag = event->position();
    m_dragged = false;
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent *event) {
    if (!m_pressAt)
        return View::mouseMoveEvent(event);
    // Small movements still count as a tap. Once the threshold is passed it is no longer tested,
    // and the first pan covers the whole way from the press, since m_lastDrag has not moved yet.
    if (!m_dragged && (event->position() - *m_pressAt).manhattanLength() < kDragThreshold)
        return;
    m_dragged = true;
    // Otherwise the next position update would pull the map back to the user.
    m_tracking = UserTrackingMode::None;
    const QPointF delta = event->position() - m_lastDrag;
    m_lastDrag = event->position();
    // The centre moves against the pointer, so the map follows the drag.
    m_center = coordinateAt(worldPoint(m_center) - delta);
    regionChanged();
}

void MapView::mouseReleaseEvent(QMouseEvent *event) {
    if (!m_pressAt)
        return View::mouseReleaseEvent(event);
    const bool tap = !m_dragged;
    m_pressAt.reset();
    event->accept();
    // Only a press that never became a drag clears the selection.
    if (tap && m_selected)
        deselectAnnotation(m_selected, true);
}

void MapView::mouseDoubleClickEvent(QMouseEvent *event) {
    setZoomLevel(m_zoom + 1);
    event->accept();
}

void MapView::wheelEvent(QWheelEvent *event) {
    // Qt reports 120 for one notch of a common mouse wheel, so a notch changes the zoom by half a
    // level; finer devices give fractions.
    const qreal steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        setZoomLevel(m_zoom + steps * 0.5);
    event->accept();
}

} // namespace ui
