/*
 * Checks the single-place map screen and two small value types without a window or a service: the
 * map fills the view and is centred on the given coordinate, a category record is read from JSON,
 * and a pin passes on its point's values.
 */
#include "exhibition/map/MapAddressShowVC.h"
#include "exhibition/map/MapCategoryDM.h"
#include "exhibition/map/POIAnnotation.h"
#include "platform/model/RecordMapper.h"
#include "platform/ui/map/MapView.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(MapAddressShowVC, FillsTheViewWithAMapCentredOnThePlace) {
    MapAddressShowVC screen;
    // The place is set before view() is first called, so the map can be centred on it as soon as
    // it exists.
    screen.setLatitude(23.1017);
    screen.setLongitude(113.3631);
    screen.setStrAddress(QStringLiteral("上海市浦东新区芳甸路 1888 号"));
    ui::View *root = screen.view();
    // No window gives this view a size, so it is resized and laid out by hand.
    root->resize(375, 812);
    root->layoutIfNeeded();

    ui::MapView *map = screen.mapView();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->geometry(), root->rect());
    EXPECT_FALSE(map->showsCompass());
    EXPECT_EQ(map->zoomLevel(), 12);
    EXPECT_EQ(map->delegate(), &screen);
    EXPECT_EQ(map->centerCoordinate(), (ui::MapCoordinate{23.1017, 113.3631}));
}

TEST(MapAddressShowVC, CategoryRecordAndPlainPinCarryTheirValues) {
    // The JSON keys match the record's field names, including the capitals in idPIO.
    const auto category = model::RecordMapper::fromJson<MapCategoryDM>(
        QJsonObject{{"name", "银行"}, {"idPIO", "1601"}});
    EXPECT_EQ(category.name, QStringLiteral("银行"));
    EXPECT_EQ(category.idPIO, QStringLiteral("1601"));

    platform::MapPoi poi;
    poi.name = QStringLiteral("广州塔");
    poi.address = QStringLiteral("阅江西路222号");
    poi.latitude = 23.1066;
    poi.longitude = 113.3245;
    const POIAnnotation pin(poi);
    // Title and subtitle come from the point's name and address, in that order.
    EXPECT_EQ(pin.title(), poi.name);
    EXPECT_EQ(pin.subtitle(), poi.address);
    EXPECT_EQ(pin.coordinate(), (ui::MapCoordinate{23.1066, 113.3245}));
    EXPECT_EQ(pin.poi().name, poi.name);
}

} // namespace
