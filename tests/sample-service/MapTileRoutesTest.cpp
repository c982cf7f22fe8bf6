#include "HttpProbe.h"
#include "MapTiles.h"
#include "SampleService.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QtMath>
#include <cmath>

namespace {

// The stand-in tile service: z/x/y of the slippy-map scheme, 1x and 2x, both label languages.
TEST(MapTileRoutes, ServesTheTilesOfTheSchemeAndNothingElse) {
    testsupport::TempHome home;
    sample::SampleService service;
    ASSERT_NE(service.listen(0), 0);
    HttpProbe probe;
    const struct {
        const char *path;
        int status;
        int size;
    } cases[] = {
        {"map-service/tiles/12/3430/1673.png", 200, 256},
        {"map-service/tiles/12/3430/1673@2x.png?lang=en", 200, 512},
        {"map-service/tiles/3/7/0.png", 200, 256},
        {"map-service/tiles/3/8/0.png", 404, 0},  // past the world's last column
        {"map-service/tiles/2/0/0.png", 404, 0},  // below the lowest level
        {"map-service/tiles/19/0/0.png", 404, 0}, // above the highest
        {"map-service/tiles/12/-1/3.png", 404, 0},
        {"map-service/tiles/12/3430/1673.jpg", 404, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const ProbeResult result = probe.get(service.baseUrl(), QString::fromLatin1(c.path));
        EXPECT_EQ(result.status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(result.contentType, "image/png");
            EXPECT_EQ(QImage::fromData(result.body).size(), QSize(c.size, c.size));
        }
    }
    // The labels follow the language; the tile is drawn once per language.
    const QByteArray zh =
        probe.get(service.baseUrl(), QStringLiteral("map-service/tiles/12/3430/1673.png?lang=zh"))
            .body;
    const QByteArray en =
        probe.get(service.baseUrl(), QStringLiteral("map-service/tiles/12/3430/1673.png?lang=en"))
            .body;
    EXPECT_NE(zh, en);
    EXPECT_EQ(
        probe.get(service.baseUrl(), QStringLiteral("map-service/tiles/12/3430/1673.png")).body, zh)
        << "Chinese unless asked";
}

// The app stands a pin on each place it finds: no name is drawn where a pin would stand, and a
// place's own name keeps clear of its dot. A hotel just above a restaurant names itself beside
// its dot, out of the restaurant's pin.
TEST(MapTiles, NoNameLiesWhereAPinStands) {
    const sample::MapTiles tiles(QStringLiteral(BREVAN_SAMPLE_CONTENT_DIR));
    constexpr int z = 17;
    const auto world = [](double lon, double lat) {
        const double scale = 256 * std::pow(2.0, z);
        const double y = std::log(std::tan(M_PI / 4 + qDegreesToRadians(lat) / 2));
        return QPointF((lon + 180) / 360 * scale, (1 - y / M_PI) / 2 * scale);
    };
    const struct {
        const char *name;
        double lon, lat;
    } placesAt[] = {{"Hotel", 121.5560, 31.2050}, {"Kitchen", 121.5560, 31.20465}};
    QJsonArray places;
    QList<QPointF> dots;
    for (const auto &p : placesAt) {
        places.append(QJsonObject{{"name", QJsonObject{{"zh", p.name}, {"en", p.name}}},
                                  {"longitude", p.lon},
                                  {"latitude", p.lat}});
        dots << world(p.lon, p.lat);
    }
    const QPointF corner(std::floor(dots[0].x() / 256) * 256, std::floor(dots[0].y() / 256) * 256);
    const QImage tile = QImage::fromData(
        tiles.render(z, int(corner.x() / 256), int(corner.y() / 256), 1, true, places));
    ASSERT_FALSE(tile.isNull());
    const auto ink = [&tile](const QRect &area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (tile.rect().contains(x, y) && qGray(tile.pixel(x, y)) < 120)
                    ++dark;
        return dark;
    };
    int names = 0;
    for (const QPointF &world : dots) {
        const QPoint dot = (world - corner).toPoint();
        ASSERT_TRUE(tile.rect().contains(dot));
        // The pin's box above the dot, less the dot with its ring.
        EXPECT_EQ(ink(QRect(dot.x() - 16, dot.y() - 44, 32, 44 - 7)), 0);
        names += ink(QRect(dot.x() - 80, dot.y() - 8, 160, 30));
    }
    EXPECT_GT(names, 0) << "the names are drawn";
}

} // namespace
