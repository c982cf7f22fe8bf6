/*
 * Checks ui::MapView's projection, pins, gestures, fitting and user tracking on a 375 by 600 map.
 * Every test starts at zoom 12 with kExpo in the centre, which puts that coordinate at (187.5,
 * 300) and lets expected positions be worked out by hand. RecordingDelegate supplies the pin views
 * and writes each selection and deselection to one list, so tests compare the order of events as
 * well as their number. Gestures go in as taps, drags and Qt events, and their effect is read back
 * from the centre, the zoom and the projected points.
 */
#include "platform/ui/map/MapView.h"
#include "platform/ui/map/MapAnnotationView.h"
#include "platform/ui/map/MapViewDelegate.h"
#include "platform/ui/screens/Window.h"
#include "support/UiTestSupport.h"

#include <QCoreApplication>
#include <QImage>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <functional>

using namespace testsupport;

namespace {

const ui::MapCoordinate kExpo{31.2040, 121.5570};
const ui::MapCoordinate kHotel{31.1900, 121.5800};

// Tests pass raw pointers from get() to the map, so they keep their own shared_ptr for as long as
// they go on using an annotation.
std::shared_ptr<ui::MapAnnotation> pin(const ui::MapCoordinate &at, const QString &title = {}) {
    auto annotation = std::make_shared<ui::MapPointAnnotation>();
    annotation->setCoordinate(at);
    annotation->setTitle(title);
    return annotation;
}

// Hands out reused views with a 20 x 30 image and records what the map reports.
class RecordingDelegate : public ui::MapViewDelegate {
public:
    // Asks the map for an idle view first and builds one only when there is none. asked counts
    // every call and made only new views, so the gap between them is the number of reuses.
    ui::MapAnnotationView *viewForAnnotation(ui::MapView *map, ui::MapAnnotation *a) override {
        ++asked;
        ui::MapAnnotationView *view = map->dequeueReusableAnnotationView(QStringLiteral("pin"));
        if (!view) {
            view = new ui::MapAnnotationView(a, QStringLiteral("pin"), map);
            ++made;
        }
        // The image size becomes the pin's size, which the geometry checks rely on.
        QImage image(20, 30, QImage::Format_ARGB32);
        image.fill(Qt::red);
        view->setImage(image);
        return view;
    }
    void didSelectAnnotationView(ui::MapView *, ui::MapAnnotationView *v) override {
        events << QStringLiteral("select ") + v->annotation()->title();
    }
    void didDeselectAnnotationView(ui::MapView *, ui::MapAnnotationView *v) override {
        events << QStringLiteral("deselect ") + v->annotation()->title();
    }
    int asked = 0;
    int made = 0;
    // Selections and deselections share one list, so a test sees which came first.
    QStringList events;
};

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.makeKeyAndVisible();
        map = new ui::MapView(&window);
        map->setGeometry(0, 0, 375, 600);
        map->show();
        map->setDelegate(&delegate);
        map->setZoomLevel(12);
        map->setCenterCoordinate(kExpo);
    }
    ui::Window window;
    ui::MapView *map = nullptr;
    RecordingDelegate delegate;
};

TEST_F(MapViewTest, ProjectsCoordinatesBothWaysAroundTheCentre) {
    // The centre coordinate stands at half the map's width and height.
    EXPECT_EQ(map->pointForCoordinate(kExpo), QPointF(187.5, 300));
    // The cases lie in both hemispheres on each axis and mostly far outside the view, so the
    // projection may not clamp to what is visible.
    const ui::MapCoordinate cases[] = {kHotel, {0, 0}, {-33.86, 151.2}, {51.5, -0.12}};
    for (const auto &c : cases) {
        const ui::MapCoordinate back = map->coordinateForPoint(map->pointForCoordinate(c));
        EXPECT_NEAR(back.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, c.longitude, 1e-9);
    }
    // One zoom level doubles the distances on screen.
    const QPointF at12 = map->pointForCoordinate(kHotel) - QPointF(187.5, 300);
    // The centre stays put when the zoom changes, so only the distances from it double.
    map->setZoomLevel(13);
    const QPointF at13 = map->pointForCoordinate(kHotel) - QPointF(187.5, 300);
    EXPECT_NEAR(at13.x(), 2 * at12.x(), 1e-6);
    EXPECT_GT(at12.x(), 0) << "east is right";
    EXPECT_GT(at12.y(), 0) << "south is down";
    // A zoom above the limit is brought down to the limit, not ignored.
    map->setZoomLevel(40);
    EXPECT_EQ(map->zoomLevel(), map->maxZoomLevel());
    // The zoom stays within the tile source's levels.
    ui::MapTileSource source;
    source.minZoom = 5;
    source.maxZoom = 16;
    map->setTileSource(source);
    // No zoom was set after the new source: handing over a source with a narrower range has to
    // pull the present zoom into it at once.
    EXPECT_EQ(map->zoomLevel(), 16);
    map->setZoomLevel(2);
    EXPECT_EQ(map->zoomLevel(), 5);
}

TEST_F(MapViewTest, PinsStandOnTheirPointAndViewsAreReused) {
    auto expo = pin(kExpo, "expo"), hotel = pin(kHotel, "hotel");
    map->addAnnotations({expo, hotel});
    ui::MapAnnotationView *view = map->viewForAnnotation(expo.get());
    ASSERT_TRUE(view);
    // The point is (187.5, 300): the left edge is 187.5 - 10 = 177.5, rounded to 178, and the top
    // is 300 - 30 = 270.
    EXPECT_EQ(view->geometry(), QRect(178, 270, 20, 30)) << "bottom centre on the point";
    EXPECT_EQ(delegate.made, 2);

    map->removeAnnotations({expo, hotel});
    EXPECT_TRUE(map->annotations().isEmpty());
    // The view is hidden but must still exist, both for this call and to be handed out again
    // below.
    EXPECT_FALSE(view->isVisible());
    map->addAnnotation(pin(kHotel, "again"));
    // The third request finds a view left idle by the removal, so asked rises while made stays at
    // 2.
    EXPECT_EQ(delegate.asked, 3);
    EXPECT_EQ(delegate.made, 2) << "an idle view went back into use";

    // Without a delegate the map draws its plain pin.
    map->setDelegate(nullptr);
    auto plain = pin(kExpo);
    map->addAnnotation(plain);
    ASSERT_TRUE(map->viewForAnnotation(plain.get()));
    // The plain pin has a view as well, only with no image set on it.
    EXPECT_TRUE(map->viewForAnnotation(plain.get())->image().isNull());
}

TEST_F(MapViewTest, TapsSelectOnePinAtATimeAndATapElsewhereDeselects) {
    auto expo = pin(kExpo, "expo"), hotel = pin(kHotel, "hotel");
    map->addAnnotations({expo, hotel});
    tap(map->viewForAnnotation(expo.get()));
    EXPECT_TRUE(map->viewForAnnotation(expo.get())->isSelected());
    tap(map->viewForAnnotation(hotel.get()));
    // The second tap on a pin that is already selected must add no event, which the complete list
    // below confirms.
    tap(map->viewForAnnotation(hotel.get()));
    EXPECT_FALSE(map->viewForAnnotation(expo.get())->isSelected());
    // This point is empty ground: the expo pin stands at the centre and the hotel to the right of
    // it and a little below.
    tapAt(&window, map->mapTo(&window, QPoint(20, 500)));
    // The old pin is deselected before the new one is selected, so whoever listens never has two
    // at once.
    EXPECT_EQ(delegate.events,
              (QStringList{"select expo", "deselect expo", "select hotel", "deselect hotel"}));
    EXPECT_EQ(map->selectedAnnotation(), nullptr);
    // Removing the selected pin deselects it, so whoever shows its details hides them.
    map->selectAnnotation(expo.get(), false);
    map->removeAnnotation(expo.get());
    EXPECT_EQ(map->selectedAnnotation(), nullptr);
    // The first four events are those compared above, so mid(4) leaves only what selecting and
    // removing added.
    EXPECT_EQ(delegate.events.mid(4), (QStringList{"select expo", "deselect expo"}));
    map->removeAnnotation(hotel.get());
    EXPECT_EQ(delegate.events.size(), 6) << "an unselected pin goes quietly";
}

TEST_F(MapViewTest, ADragThatStartsOnAPinPansAndZoomKeepsThePointerStill) {
    auto expo = pin(kExpo, "expo");
    map->addAnnotation(expo);
    ui::MapAnnotationView *view = map->viewForAnnotation(expo.get());
    const QPoint onPin = view->geometry().center();
    drag(&window, map->mapTo(&window, onPin), map->mapTo(&window, onPin + QPoint(-120, 0)));
    EXPECT_TRUE(delegate.events.isEmpty()) << "a drag selects nothing";
    EXPECT_GT(map->centerCoordinate().longitude, kExpo.longitude) << "a drag left shows the east";
    // The map has to follow the whole 120 points, including the stretch covered before the press
    // was recognised as a drag.
    EXPECT_NEAR(map->pointForCoordinate(kExpo).x(), 187.5 - 120, 0.5);
    EXPECT_EQ(view->geometry().center(), onPin + QPoint(-120, 0)) << "the pin moved with the map";

    // The wheel, a pinch and a double click zoom around the pointer.
    const QPointF pointer(300, 100);
    // Taken once and kept through all three gestures, so drift that builds up from one to the next
    // would show too.
    const ui::MapCoordinate under = map->coordinateForPoint(pointer);
    const auto pointerStays = [&](const char *what) {
        const QPointF now = map->pointForCoordinate(under);
        EXPECT_NEAR(now.x(), pointer.x(), 1e-6) << what;
        EXPECT_NEAR(now.y(), pointer.y(), 1e-6) << what;
    };
    // 240 is two notches of an ordinary wheel, at 120 each, and together they must give one zoom
    // level.
    QWheelEvent wheel(pointer, map->mapToGlobal(pointer), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(map, &wheel);
    EXPECT_EQ(map->zoomLevel(), 13);
    pointerStays("wheel");
    // The gesture's value is the growth in scale: 1.0 doubles it, which is one level. The result
    // is compared with a tolerance, unlike the wheel's.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
                              pointer, pointer, map->mapToGlobal(pointer), 1.0, QPointF());
    QCoreApplication::sendEvent(map, &pinch);
    EXPECT_NEAR(map->zoomLevel(), 14, 1e-9);
    pointerStays("pinch");
    QMouseEvent twice(QEvent::MouseButtonDblClick, pointer, map->mapToGlobal(pointer),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(map, &twice);
    EXPECT_EQ(map->zoomLevel(), 15);
    pointerStays("double click");
}

TEST_F(MapViewTest, ShowAnnotationsFitsThemAll) {
    const ui::MapCoordinate far{31.30, 121.40};
    map->showAnnotations({pin(kExpo), pin(kHotel), pin(far)}, false);
    for (const auto &c : {kExpo, kHotel, far}) {
        const QPointF p = map->pointForCoordinate(c);
        // A margin of 40 points on every side, with one point of tolerance: x from 39 to 336 and y
        // from 39 to 561.
        EXPECT_TRUE(QRectF(39, 39, 375 - 78, 600 - 78).contains(p)) << p.x() << "," << p.y();
    }
    const qreal fitted = map->zoomLevel();
    // Half a level closer spreads the pins by about 1.41 and must push at least one over the
    // margin. Without this step a map zoomed out much too far would pass as a fit.
    map->setZoomLevel(fitted + 0.5);
    bool outside = false;
    for (const auto &c : {kExpo, kHotel, far})
        outside |= !QRectF(40, 40, 295, 520).contains(map->pointForCoordinate(c));
    EXPECT_TRUE(outside) << "the fit is the closest one";
}

TEST_F(MapViewTest, FollowingStopsWhenTheRegionIsSetInCode) {
    const ui::MapCoordinate far{31.30, 121.40};
    const struct {
        const char *what;
        std::function<void()> setRegion;
    } cases[] = {
        {"centre on one pin", [&] { map->setCenterCoordinate(far); }},
        {"fit several",
         [&] {
             map->showAnnotations({pin(far), pin(kExpo)}, false);
         }},
    };
    map->setShowsUserLocation(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Switched on again for each case, because setting the region in the case before has
        // turned it off.
        map->setUserTrackingMode(ui::MapView::UserTrackingMode::Follow);
        map->setUserLocation(kHotel);
        EXPECT_EQ(map->centerCoordinate(), kHotel);
        c.setRegion();
        const ui::MapCoordinate shown = map->centerCoordinate();
        EXPECT_EQ(map->userTrackingMode(), ui::MapView::UserTrackingMode::None);
        // A position source reports about once a second, mostly the same place.
        map->setUserLocation(kHotel);
        // First the same place again, then a new one: neither a repeated nor a changed fix may
        // pull the map back.
        map->setUserLocation(kExpo);
        EXPECT_EQ(map->centerCoordinate(), shown);
    }
}

TEST_F(MapViewTest, FollowingTheUserCentresOnEachFixUntilAPan) {
    map->setShowsUserLocation(true);
    map->setUserTrackingMode(ui::MapView::UserTrackingMode::Follow);
    map->setUserLocation(kHotel);
    EXPECT_EQ(map->centerCoordinate(), kHotel);
    drag(&window, map->mapTo(&window, QPoint(100, 300)), map->mapTo(&window, QPoint(200, 300)));
    // A pan by hand ends the following just as setting the region in code does.
    EXPECT_EQ(map->userTrackingMode(), ui::MapView::UserTrackingMode::None);
    EXPECT_LT(map->centerCoordinate().longitude, kHotel.longitude) << "a drag right shows the west";
    const ui::MapCoordinate panned = map->centerCoordinate();
    map->setUserLocation(kExpo);
    EXPECT_EQ(map->centerCoordinate(), panned);
    // The position itself goes on being updated; only the centring on it has stopped.
    EXPECT_EQ(map->userLocation(), std::optional(kExpo));
}

} // namespace
