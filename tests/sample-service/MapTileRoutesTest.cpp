#include "HttpProbe.h"
#include "SampleService.h"
#include "support/TestSupport.h"

#include <QImage>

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

} // namespace
