/*
 * Runs ui::MapView against a test tile service that records its requests, and compares what the
 * map asks for, keeps and draws with numbers worked out here. A test usually moves the map with
 * show, waits in settled until no tile is pending, and then reads the recorded requests, the cache
 * or a grabbed picture. The projection is computed separately by tileAt and cornerOf, so the map's
 * own arithmetic is not used to check itself. Requests add up over a test unless cleared, and
 * tiles already loaded are not requested again, so the order of the moves matters.
 */
#include "platform/ui/map/MapTileLoader.h"
#include "platform/ui/map/MapView.h"
#include "platform/ui/screens/Window.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

using namespace testsupport;

namespace {

// At zoom 14 this point lies in tile 13724/6695, which the tests below also write out as literal
// numbers; moving the point means changing those too.
const ui::MapCoordinate kVenue{31.2040, 121.5570};
const ui::MapCoordinate kHongqiao{31.1950, 121.3180};
const ui::MapCoordinate kHuangpuLabel{31.222771, 121.490317}; // where the district's name stands
// Recorded request paths have no leading slash, unlike the path in the URL template, so this
// prefix has none either.
const QString kTilesPath = QStringLiteral("map-service/tiles/");

// The standard slippy-map tile numbers of a point, as fractions.
QPointF tileAt(const ui::MapCoordinate &c, int z) {
    // There are 2^z tiles along each axis, x counted eastward from the antimeridian and y
    // southward from the top. The whole part of a result names the tile and the fraction is the
    // place inside it: at zoom 1 the point 0, 0 gives (1, 1), the corner where the four tiles
    // meet.
    const double n = std::pow(2.0, z);
    const double lat = c.latitude * M_PI / 180.0;
    return {(c.longitude + 180.0) / 360.0 * n, (1.0 - std::asinh(std::tan(lat)) / M_PI) / 2.0 * n};
}

// The north-west corner of a tile.
ui::MapCoordinate cornerOf(int z, int x, int y) {
    // The inverse of tileAt for whole tile numbers: zoom 1, tile 1/1 gives latitude 0 and
    // longitude 0.
    const double n = std::pow(2.0, z);
    return {std::atan(std::sinh(M_PI * (1 - 2 * y / n))) * 180.0 / M_PI, x / n * 360.0 - 180.0};
}

class MapTilesTest : public ServiceTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the template below is built from baseUrl().
        ServiceTest::SetUp();
        window.makeKeyAndVisible();
        // {r} is the pixel-density suffix: "@2x" at scale 2 and nothing at scale 1.
        source.urlTemplate =
            baseUrl() + QStringLiteral("/map-service/tiles/{z}/{x}/{y}{r}.png?lang={lang}");
        source.attribution = QStringLiteral("Map data: GSHHG");
        source.minZoom = 3;
        source.maxZoom = 18;
        // makeMap hands source to the view, so every field has to be filled in by now.
        map = makeMap();
    }
    void TearDown() override {
        saveFailureScreenshot(&window);
        ServiceTest::TearDown();
    }
    ui::MapView *makeMap(QSize size = QSize(375, 600)) {
        auto *view = new ui::MapView(&window);
        view->setTileSource(source);
        // With the compass off, the pixel comparisons have to allow only for the attribution in
        // the bottom rows.
        view->setShowsCompass(false);
        view->setGeometry(QRect(QPoint(0, 0), size));
        view->show();
        return view;
    }
    void show(ui::MapView *view, const ui::MapCoordinate &centre, qreal zoom) {
        // Between these two calls the map has the new zoom at the old centre. The tests expect
        // exactly the tiles of the final view, so that state in between must not cause requests.
        view->setZoomLevel(zoom);
        view->setCenterCoordinate(centre);
    }
    bool settled(ui::MapView *view, int timeoutMs = 8000) {
        // Gives false on a timeout instead of failing by itself, so callers wrap it in ASSERT_TRUE
        // before they read anything that depends on the tiles.
        return waitUntil([view] { return view->pendingTileCount() == 0; }, timeoutMs);
    }
    // "z/x/y" of every tile request so far, with its label language.
    QSet<QString> requested(const QString &language = QStringLiteral("zh")) const {
        // The set hides repeated requests; tileRequests counts those. The pattern takes only scale
        // 1 addresses, since "@2x" before ".png" does not match.
        QSet<QString> tiles;
        static const QRegularExpression kTile(
            QStringLiteral("^map-service/tiles/(\\d+/\\d+/\\d+)\\.png$"));
        for (const sample::RecordedRequest &r : service.requests()) {
            const auto match = kTile.match(r.path);
            if (match.hasMatch() && r.queryItem(QStringLiteral("lang")) == language)
                tiles.insert(match.captured(1));
        }
        return tiles;
    }
    int tileRequests() const {
        // Counts every request, repeats and both languages included, so a tile fetched twice shows
        // up here.
        int count = 0;
        for (const sample::RecordedRequest &r : service.requests())
            count += r.path.startsWith(kTilesPath);
        return count;
    }
    // Writes keys in the form requested() uses, so the two sets can be compared directly. The
    // order, and with it the middle tile's first place, is lost.
    static QSet<QString> names(const QList<ui::MapTileKey> &keys) {
        QSet<QString> out;
        for (const ui::MapTileKey &k : keys)
            out.insert(QStringLiteral("%1/%2/%3").arg(k.z).arg(k.x).arg(k.y));
        return out;
    }

    ui::Window window;
    ui::MapTileSource source;
    // Owned by window, as its parent, which is why no test has to delete it.
    ui::MapView *map = nullptr;
};

TEST_F(MapTilesTest, OnlyTheTilesInSightAreAskedForWithTheirNumbers) {
    // z is the tile level expected for the zoom: 12.4 is nearer to 12, so level 12 tiles are drawn
    // 2^0.4, about 1.32, times as large. Cases must not share tiles, since a tile kept in memory
    // is not requested again; the two at level 12 cover columns 3427 to 3429 and 3430 to 3431.
    const struct {
        const char *what;
        ui::MapCoordinate centre;
        qreal zoom;
        int z;
    } cases[] = {
        {"venue, street level", kVenue, 14, 14},
        {"Hongqiao, city level", kHongqiao, 12, 12},
        {"between levels: the nearer level, scaled", kVenue, 12.4, 12},
        {"across the antimeridian", {-17.7, 179.99}, 6, 6},
        {"near the pole: rows end with the world", {84.5, 10}, 3, 3},
    };
    const QSizeF size = map->size();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        service.clearRequests();
        show(map, c.centre, c.zoom);
        ASSERT_EQ(map->tileZoom(), c.z);
        const int n = 1 << c.z;
        const QPointF at = tileAt(c.centre, c.z);
        const double scale = std::pow(2.0, c.zoom - c.z);
        // Half the view measured in tiles: at scale 1 a width of 375 gives 187.5 / 256 = 0.73 to
        // each side of the centre.
        const double halfW = size.width() / 2 / (256 * scale),
                     halfH = size.height() / 2 / (256 * scale);
        QSet<QString> expected;
        // Rows stop at the edge of the world while columns wrap around it. Near the pole the top
        // edge comes to about -1.04 and is cut to row 0. At longitude 179.99 and level 6 the
        // columns run from 63 to 64, and 64 becomes 0. Taking one off the ceiling leaves out a
        // tile that the far edge only touches.
        for (int y = qMax(0, int(std::floor(at.y() - halfH)));
             y <= qMin(n - 1, int(std::ceil(at.y() + halfH)) - 1); ++y)
            for (int x = int(std::floor(at.x() - halfW)); x <= int(std::ceil(at.x() + halfW)) - 1;
                 ++x)
                expected.insert(QStringLiteral("%1/%2/%3").arg(c.z).arg((x % n + n) % n).arg(y));
        const QList<ui::MapTileKey> visible = map->visibleTiles();
        EXPECT_EQ(names(visible), expected);
        ASSERT_FALSE(visible.isEmpty());
        EXPECT_EQ(visible.first(), (ui::MapTileKey{c.z, int(at.x()) % n, int(at.y())}))
            << "the middle first";
        // The requests are complete only once nothing is pending; read earlier, the set could lack
        // tiles still waiting for their turn.
        ASSERT_TRUE(settled(map));
        EXPECT_EQ(requested(), expected) << "asked for exactly the tiles in sight";
    }
    // A known tile: the venue at zoom 14, and its addresses.
    show(map, kVenue, 14);
    // Literal numbers guard against a mistake that the map and tileAt might share, which the
    // computed cases could not show.
    EXPECT_EQ(map->visibleTiles().first(), (ui::MapTileKey{14, 13724, 6695}));
    EXPECT_EQ(source.urlFor({14, 13724, 6695}, "en", 2).toString(),
              baseUrl() + "/map-service/tiles/14/13724/6695@2x.png?lang=en");
    EXPECT_EQ(source.urlFor({14, 13724, 6695}, "zh", 1).toString(),
              baseUrl() + "/map-service/tiles/14/13724/6695.png?lang=zh");
}

TEST_F(MapTilesTest, ATileStillLoadingShowsItsParentScaled) {
    // Level 12 has to be fully loaded first: those tiles are the parents that must fill in for
    // level 13 later.
    show(map, kVenue, 12);
    ASSERT_TRUE(settled(map));
    const QImage parent = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    map->setZoomLevel(13);
    // The closer tiles come late.
    for (const ui::MapTileKey &k : map->visibleTiles())
        service.setOverride(kTilesPath + QStringLiteral("%1/%2/%3.png").arg(k.z).arg(k.x).arg(k.y),
                            [](const sample::RecordedRequest &) {
                                return std::optional(sample::Answer{200, "", "image/png", 20000});
                            });
    // Waits until requests are out but unanswered, so the picture is taken while the closer tiles
    // are really missing.
    ASSERT_TRUE(waitUntil([&] { return map->tileLoader()->inFlight() > 0; }));
    const QImage loading = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The middle of the parent's picture, twice as large, against what the map shows.
    const QImage expected = parent.copy(QRect(QPoint(375 / 4, 600 / 4), QSize(375 / 2, 600 / 2)))
                                .scaled(375, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage blank(loading.size(), QImage::Format_RGB32);
    // A picture in one flat colour, taken from the top left pixel of the map, serves as the
    // measure of what an empty map would score.
    blank.fill(loading.pixel(0, 0));
    const auto difference = [&](const QImage &a) {
        double sum = 0;
        // The lowest 20 rows are left out because the attribution stands there: the scaled parent
        // carries it at twice its size.
        for (int y = 0; y < 580; ++y)
            for (int x = 0; x < 375; ++x) {
                const QColor p = a.pixelColor(x, y), q = loading.pixelColor(x, y);
                sum += qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) +
                       qAbs(p.blue() - q.blue());
            }
        // The mean over all compared pixels of the three channel differences added up, so a limit
        // of 6 allows about 2 steps per channel. Exact equality is out of reach, as the crop
        // starts at 375 / 4 = 93 instead of 93.75 and the smoothing may differ.
        return sum / (375 * 580);
    };
    EXPECT_LT(difference(expected), 6) << "the parent, scaled";
    // On pale, even ground a blank picture could score low too. It must do at least twice as badly
    // for the first check to mean anything.
    EXPECT_GT(difference(blank), difference(expected) * 2) << "not an empty ground";
}

TEST_F(MapTilesTest, ALoadedTileIsNotFetchedAgainFromMemoryOrDisk) {
    show(map, kVenue, 14);
    ASSERT_TRUE(settled(map));
    const int first = tileRequests();
    ASSERT_GT(first, 0);
    // As many requests as visible tiles means that none was asked for twice.
    EXPECT_EQ(first, map->visibleTiles().size());

    // Away and back: only the new tiles are asked for.
    show(map, {31.30, 121.40}, 14);
    ASSERT_TRUE(settled(map));
    const int away = tileRequests();
    show(map, kVenue, 14);
    ASSERT_TRUE(settled(map));
    EXPECT_EQ(tileRequests(), away) << "kept in memory";

    // A new map (the screen opened again) reads them from the caches folder.
    EXPECT_EQ(QDir(ui::MapTileLoader::diskCacheDir()).entryList(QDir::Files).size(), away);
    EXPECT_GT(ui::MapTileLoader::diskCacheBytes(), 0);
    // A second view that has loaded nothing yet: if the request count stays the same, its tiles
    // came from disk.
    ui::MapView *again = makeMap();
    show(again, kVenue, 14);
    ASSERT_TRUE(settled(again));
    EXPECT_EQ(tileRequests(), away) << "kept on disk";
    EXPECT_FALSE(again->tileLoader()
                     ->cached(again->tileSource().urlFor({14, 13724, 6695}, "zh", 1), false)
                     .isNull());

    // The other label language is another set of tiles.
    again->setMapLanguage(ui::MapView::Language::English);
    ASSERT_TRUE(settled(again));
    // requested() filters by language, so the Chinese requests made earlier need no clearing.
    EXPECT_EQ(requested(QStringLiteral("en")), names(again->visibleTiles()));
}

TEST_F(MapTilesTest, TheDiskCacheStaysWithinItsBudget) {
    const qint64 budget = 40 * 1024;
    ui::MapTileLoader::setDiskBudget(budget);
    const QDir dir(ui::MapTileLoader::diskCacheDir());
    // Four separate places, so that each move brings in new tiles and keeps pressing on the
    // budget.
    const ui::MapCoordinate places[] = {kVenue, kHongqiao, kHuangpuLabel, {31.30, 121.40}};
    for (const ui::MapCoordinate &c : places) {
        show(map, c, 14);
        ASSERT_TRUE(settled(map));
        qint64 onDisk = 0;
        for (const QFileInfo &file : dir.entryInfoList(QDir::Files))
            onDisk += file.size();
        // Checked after every place, so the cache may not overshoot and be trimmed only at the
        // end. The files are added up here independently and must agree with the size the loader
        // reports.
        EXPECT_LE(onDisk, budget);
        EXPECT_EQ(onDisk, ui::MapTileLoader::diskCacheBytes());
    }
    // Every fetched tile would leave a file if none were removed, so fewer files than requests
    // shows that old ones were dropped.
    EXPECT_LT(dir.entryList(QDir::Files).size(), tileRequests()) << "the oldest went";
    // The budget is static and would otherwise stay this small for the tests that follow.
    ui::MapTileLoader::setDiskBudget(ui::MapTileLoader::kDiskBytes);
}

TEST_F(MapTilesTest, TilesScrolledAwayBeforeTheyArriveAreDropped) {
    show(map, kHongqiao, 14);
    // Remembered before the map moves on, since visibleTiles answers only for the present view.
    const QList<ui::MapTileKey> before = map->visibleTiles();
    for (const ui::MapTileKey &k : before)
        service.setOverride(kTilesPath + QStringLiteral("%1/%2/%3.png").arg(k.z).arg(k.x).arg(k.y),
                            [](const sample::RecordedRequest &) {
                                sample::Answer slow{200, "late", "image/png", 20000};
                                return std::optional(slow);
                            });
    ASSERT_TRUE(waitUntil(
        [&] { return map->tileLoader()->inFlight() == ui::MapTileLoader::kMaxInFlight; }));
    // Every visible tile is either in flight or queued. The equality shows that none was lost and
    // that the limit holds.
    EXPECT_EQ(map->tileLoader()->queued(), before.size() - ui::MapTileLoader::kMaxInFlight)
        << "a few at a time";
    show(map, kVenue, 14);
    // The held tiles answer too slowly for this shorter wait, so the map can settle only if
    // leaving them behind frees their places for the new ones.
    ASSERT_TRUE(settled(map, 5000)) << "the slow requests were cancelled";
    // Nothing of the dropped tiles may end up in the cache, or a later visit would find something
    // that never fully arrived.
    for (const ui::MapTileKey &k : before)
        EXPECT_TRUE(map->tileLoader()->cached(source.urlFor(k, "zh", 1), false).isNull());
    // More requests than fit in flight at once shows that the new place's tiles did get their
    // turn.
    EXPECT_GT(tileRequests(), ui::MapTileLoader::kMaxInFlight);
}

// The map over the sample tiles: every tile drawn where the projection puts it, the district
// names on them, in both languages.
TEST_F(MapTilesTest, TheMapDrawsTheSampleTilesWithTheDistrictNames) {
    delete map;
    // 512 points is two tiles each way, so with a tile corner in the middle exactly four whole
    // tiles fill the map.
    map = makeMap(QSize(512, 512));
    const int z = 12;
    const QPointF label = tileAt(kHuangpuLabel, z);
    // The label's tile has its corner in the middle, so every tile lies on whole points.
    show(map, cornerOf(z, int(label.x()), int(label.y())), z);
    QImage zh, en;
    for (const auto language : {ui::MapView::Language::Chinese, ui::MapView::Language::English}) {
        const bool isEn = language == ui::MapView::Language::English;
        SCOPED_TRACE(isEn);
        service.clearRequests();
        map->setMapLanguage(language);
        ASSERT_TRUE(settled(map));
        // Has to come before the loop below, which fetches the same tiles itself; those requests
        // could hide one that the map never made.
        EXPECT_EQ(requested(isEn ? QStringLiteral("en") : QStringLiteral("zh")),
                  names(map->visibleTiles()));
        const QImage shot = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
        renderToPng(map, isEn ? QStringLiteral("map-tiles-en") : QStringLiteral("map-tiles-zh"));
        (isEn ? en : zh) = shot;

        for (const ui::MapTileKey &k : map->visibleTiles()) {
            SCOPED_TRACE(names({k}).values().first().toStdString());
            QImage tile;
            // The reference picture comes straight from the service under the address the map
            // uses, so the comparison does not pass through the map's own cache.
            ASSERT_TRUE(
                tile.loadFromData(httpGet(source.urlFor(k, isEn ? "en" : "zh", 1).toString())));
            tile = tile.convertToFormat(QImage::Format_RGB32);
            // The label's tile starts at the middle, 256, 256, and its neighbours lie whole tiles
            // away: the one to the west starts at 0, 256.
            const QPoint at =
                QPoint(256, 256) + QPoint(k.x - int(label.x()), k.y - int(label.y())) * 256;
            int differ = 0, compared = 0;
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    const QPoint p = at + QPoint(x, y);
                    if (!shot.rect().contains(p) || p.y() > 512 - 20) // the attribution's corner
                        continue;
                    ++compared;
                    differ += shot.pixel(p) != tile.pixel(x, y);
                }
            // No tolerance is needed here: the zoom is a whole level and the tiles start on whole
            // points, so nothing is resampled.
            EXPECT_EQ(differ, 0) << "of " << compared;
        }
        // The district's name: dark text around its point.
        const QPoint name =
            QPoint(256, 256) + ((label - QPointF(int(label.x()), int(label.y()))) * 256).toPoint();
        // The point comes from the label's fraction inside its tile: 0.29 * 256 is about 74, so x
        // is about 330. The box around it is 121 by 25 pixels, of which more than 60 must be dark.
        int dark = 0;
        for (int y = name.y() - 12; y <= name.y() + 12; ++y)
            for (int x = name.x() - 60; x <= name.x() + 60; ++x) {
                const QColor c = shot.pixelColor(x, y);
                dark += c.red() < 110 && c.green() < 100 && c.blue() < 120;
            }
        EXPECT_GT(dark, 60) << "the district's name is drawn";
    }
    int changed = 0;
    for (int y = 0; y < zh.height(); ++y)
        for (int x = 0; x < zh.width(); ++x)
            changed += zh.pixel(x, y) != en.pixel(x, y);
    // The two bounds work together: enough pixels must differ for the names to have changed, yet
    // fewer than a fifth of the picture, about 52,000, so that the map beneath is the same.
    EXPECT_GT(changed, 500) << "the names follow the label language";
    EXPECT_LT(changed, zh.width() * zh.height() / 5) << "the ground stays";
}

} // namespace
