/*
 * Drives a MapView in a 375 x 600 frame through its projection, pin views, selection, fitting and
 * user tracking. Each test starts from the fixture's map, centred on kExpo at zoom 12 with a
 * recording delegate. Adding an annotation makes the map ask that delegate for a view, and taps
 * come back to it as select and deselect events, so its counters and event list show what the map
 * did. Expected positions follow from the frame, whose centre is (187.5, 300).
 */
#include "platform/ui/MapView.h"
#include "platform/ui/MapAnnotationView.h"
#include "platform/ui/MapViewDelegate.h"
#include "platform/ui/Window.h"
#include "support/UiTestSupport.h"

#include <QImage>

using namespace testsupport;

namespace {

// kHotel lies slightly south and east of kExpo, which the projection test relies on for the signs
// of its offsets.
const ui::MapCoordinate kExpo{23.1046, 113.3617};
const ui::MapCoordinate kHotel{23.0985, 113.3702};

std::shared_ptr<ui::MapAnnotation> pin(const ui::MapCoordinate &at, const QString &title = {}) {
    auto annotation = std::make_shared<ui::MapPointAnnotation>();
    annotation->setCoordinate(at);
    annotation->setTitle(title);
    return annotation;
}

// Hands out reused views with a 20 x 30 image and records what the map reports.
class RecordingDelegate : public ui::MapViewDelegate {
public:
    ui::MapAnnotationView *viewForAnnotation(ui::MapView *map, ui::MapAnnotation *a) override {
        ++asked;
        // Asks for an idle view first and builds one just when none is waiting, so asked minus
        // made is the number of reuses.
        ui::MapAnnotationView *view = map->dequeueReusableAnnotationView(QStringLiteral("pin"));
        if (!view) {
            view = new ui::MapAnnotationView(a, QStringLiteral("pin"), map);
            ++made;
        }
        QImage image(20, 30, QImage::Format_ARGB32);
        image.fill(Qt::red);
        view->setImage(image);
        return view;
    }
    void didSelectAnnotationView(ui::MapView *, ui::MapAnnotationView *v) override {
        // Annotations are told apart in the events by title, so pins in tests that read the list
        // need distinct ones.
        events << QStringLiteral("select ") + v->annotation()->title();
    }
    void didDeselectAnnotationView(ui::MapView *, ui::MapAnnotationView *v) override {
        events << QStringLiteral("deselect ") + v->annotation()->title();
    }
    int asked = 0;
    int made = 0;
    QStringList events;
};

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.makeKeyAndVisible();
        // The window is the map's parent and deletes it, so the fixture keeps a plain pointer.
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
    // The centre coordinate lands in the middle of the frame: 375 / 2 = 187.5 and 600 / 2 = 300.
    EXPECT_EQ(map->pointForCoordinate(kExpo), QPointF(187.5, 300));
    const ui::MapCoordinate cases[] = {kHotel, {0, 0}, {-33.86, 151.2}, {51.5, -0.12}};
    for (const auto &c : cases) {
        const ui::MapCoordinate back = map->coordinateForPoint(map->pointForCoordinate(c));
        EXPECT_NEAR(back.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, c.longitude, 1e-9);
    }
    // One zoom level doubles the distances on screen.
    const QPointF at12 = map->pointForCoordinate(kHotel) - QPointF(187.5, 300);
    map->setZoomLevel(13);
    const QPointF at13 = map->pointForCoordinate(kHotel) - QPointF(187.5, 300);
    EXPECT_NEAR(at13.x(), 2 * at12.x(), 1e-6);
    EXPECT_GT(at12.x(), 0) << "east is right";
    EXPECT_GT(at12.y(), 0) << "south is down";
    // A level beyond the range is clamped to the maximum instead of being refused.
    map->setZoomLevel(40);
    EXPECT_EQ(map->zoomLevel(), ui::MapView::kMaxZoomLevel);
}

TEST_F(MapViewTest, PinsStandOnTheirPointAndViewsAreReused) {
    auto expo = pin(kExpo, "expo"), hotel = pin(kHotel, "hotel");
    map->addAnnotations({expo, hotel});
    ui::MapAnnotationView *view = map->viewForAnnotation(expo.get());
    ASSERT_TRUE(view);
    // The 20 x 30 image stands with its bottom centre on (187.5, 300): the left edge is 187.5 - 10
    // = 177.5, rounded to 178, and the top is 300 - 30 = 270.
    EXPECT_EQ(view->geometry(), QRect(178, 270, 20, 30)) << "bottom centre on the point";
    EXPECT_EQ(delegate.made, 2);

    map->removeAnnotations({expo, hotel});
    EXPECT_TRUE(map->annotations().isEmpty());
    EXPECT_FALSE(view->isVisible());
    map->addAnnotation(pin(kHotel, "again"));
    // Two pins at the start and one after the removal make three questions, but the third is
    // answered with a view that the removal left idle.
    EXPECT_EQ(delegate.asked, 3);
    EXPECT_EQ(delegate.made, 2) << "an idle view went back into use";

    // Without a delegate the map draws its plain pin.
    map->setDelegate(nullptr);
    auto plain = pin(kExpo);
    map->addAnnotation(plain);
    ASSERT_TRUE(map->viewForAnnotation(plain.get()));
    EXPECT_TRUE(map->viewForAnnotation(plain.get())->image().isNull());
}

TEST_F(MapViewTest, TapsSelectOnePinAtATimeAndATapElsewhereDeselects) {
    auto expo = pin(kExpo, "expo"), hotel = pin(kHotel, "hotel");
    map->addAnnotations({expo, hotel});
    tap(map->viewForAnnotation(expo.get()));
    EXPECT_TRUE(map->viewForAnnotation(expo.get())->isSelected());
    tap(map->viewForAnnotation(hotel.get()));
    // The second tap on the selected pin must change nothing; the event list below holds "select
    // hotel" once.
    tap(map->viewForAnnotation(hotel.get()));
    EXPECT_FALSE(map->viewForAnnotation(expo.get())->isSelected());
    tapAt(&window, map->mapTo(&window, QPoint(20, 500)));
    EXPECT_EQ(delegate.events,
              (QStringList{"select expo", "deselect expo", "select hotel", "deselect hotel"}));
    EXPECT_EQ(map->selectedAnnotation(), nullptr);
    // Removing the selected pin drops the selection quietly.
    map->selectAnnotation(expo.get(), false);
    map->removeAnnotation(expo.get());
    EXPECT_EQ(map->selectedAnnotation(), nullptr);
    // Four events came from the taps and the fifth is the "select expo" of selectAnnotation, so
    // selecting from code is reported while removing the pin adds no deselect.
    EXPECT_EQ(delegate.events.size(), 5);
}

TEST_F(MapViewTest, ShowAnnotationsFitsThemAll) {
    const ui::MapCoordinate far{23.2, 113.2};
    map->showAnnotations({pin(kExpo), pin(kHotel), pin(far)}, false);
    for (const auto &c : {kExpo, kHotel, far}) {
        const QPointF p = map->pointForCoordinate(c);
        // The pins must keep 40 points from each edge; the rectangle starts at 39 to allow one
        // point for rounding.
        EXPECT_TRUE(QRectF(39, 39, 375 - 78, 600 - 78).contains(p)) << p.x() << "," << p.y();
    }
    const qreal fitted = map->zoomLevel();
    // Half a level scales distances from the centre by about 1.41, so a pin 147.5 points to the
    // side moves to about 209 and leaves the 40 point margin. If all pins still fitted, the first
    // zoom was not the closest.
    map->setZoomLevel(fitted + 0.5);
    bool outside = false;
    for (const auto &c : {kExpo, kHotel, far})
        outside |= !QRectF(40, 40, 295, 520).contains(map->pointForCoordinate(c));
    EXPECT_TRUE(outside) << "the fit is the closest one";
}

TEST_F(MapViewTest, FollowingTheUserCentresOnEachFixUntilAPan) {
    map->setShowsUserLocation(true);
    map->setUserTrackingMode(ui::MapView::UserTrackingMode::Follow);
    map->setUserLocation(kHotel);
    EXPECT_EQ(map->centerCoordinate(), kHotel);
    drag(&window, map->mapTo(&window, QPoint(100, 300)), map->mapTo(&window, QPoint(200, 300)));
    // The drag itself ends the tracking. Later fixes still update userLocation but no longer move
    // the centre.
    EXPECT_EQ(map->userTrackingMode(), ui::MapView::UserTrackingMode::None);
    EXPECT_LT(map->centerCoordinate().longitude, kHotel.longitude) << "a drag right shows the west";
    const ui::MapCoordinate panned = map->centerCoordinate();
    map->setUserLocation(kExpo);
    EXPECT_EQ(map->centerCoordinate(), panned);
    EXPECT_EQ(map->userLocation(), std::optional(kExpo));
}

} // namespace
