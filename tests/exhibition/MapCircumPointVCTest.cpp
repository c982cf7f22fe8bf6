/*
 * Exercises the nearby-places map from position fix to pins and card. A fixed position source
 * delivers one fix, or a refusal, to the shared location manager; the screen then searches around
 * it through a map service address that points at the sample service, so that the queries can be
 * read back. Tabs search around the position by type, a typed keyword goes to the text search, and
 * an empty answer leads to one wider search. Answers become pins, and selecting a pin shows the
 * card that leads to the navigation apps.
 */
#include "ExhScreenTest.h"

#include "app/components/ComLocationManager.h"
#include "exhibition/map/MapCircumPointVC.h"
#include "exhibition/map/MapCustomAnnotation.h"
#include "exhibition/map/MapCustomAnnotationView.h"
#include "exhibition/map/MapPOIDetailView.h"
#include "platform/services/LocationServices.h"
#include "platform/services/MapService.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/map/MapView.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"
#include "support/OneFixSource.h"

#include <QUrlQuery>

using namespace testsupport;

namespace {

const QString kAround = QStringLiteral("map-service/place/around");
const QString kText = QStringLiteral("map-service/place/text");
const QGeoCoordinate kFix(31.2031, 121.5549); // beside the expo centre

class MapCircumPointVCTest : public ExhScreenTest {
protected:
    void SetUp() override {
        ExhScreenTest::SetUp();
        // Key and address are set before a map is opened. With the address under baseUrl, the
        // searches reach the sample service, which records them and can be told what to answer.
        platform::MapService::setApiKey(QStringLiteral("test-map-key"));
        platform::MapService::setServiceUrl(baseUrl() + QStringLiteral("/map-service"));
        useFix(kFix);
    }
    void TearDown() override {
        // Undoes the process-wide setup. The factory is cleared before the source is reset, so the
        // manager does not go on with this test's source, and the empty callback drops one that
        // could refer to a screen already closed.
        platform::LocationServices::setSourceFactory({});
        ComLocationManager::shared().resetSource();
        ComLocationManager::shared().setComplete({});
        ExhScreenTest::TearDown();
    }
    // No value stands for a position that cannot be had. The factory is replaced first and the
    // source reset afterwards, so that the shared manager has to take its next source from the new
    // factory. Call it before opening the map, because the first fix starts a search.
    void useFix(std::optional<QGeoCoordinate> fix) {
        platform::LocationServices::setSourceFactory(
            [fix](QObject *parent) { return new OneFixSource(parent, fix); });
        ComLocationManager::shared().resetSource();
    }
    MapCircumPointVC *openMap() {
        auto *map = push(new MapCircumPointVC);
        map->view()->layoutIfNeeded();
        return map;
    }
    MapCircumPointVC *openMapAfterFirstSearch() {
        MapCircumPointVC *map = openMap();
        // Waiting for pins, not just for the request, ensures the first answer has been handled
        // before a test starts another search. The sample content or an override must therefore
        // contain at least one point.
        EXPECT_TRUE(waitUntil([&] { return !map->arrAnnotations().isEmpty(); }));
        return map;
    }
    // Keeps the order in which the service received the requests, so a test can take the first,
    // the last or the one at a remembered index.
    QList<QUrlQuery> queries(const QString &path) const {
        QList<QUrlQuery> out;
        for (const sample::RecordedRequest &r : service.requests(path))
            out << QUrlQuery(r.query);
        return out;
    }
    // Needs at least one recorded around search, since last() on an empty list is invalid. Wait
    // for the request first.
    QString lastTypes() const { return queries(kAround).last().queryItemValue("types"); }
    // Answers every search of `path` with these points (name, lat, lng).
    void answerWith(const QString &path, const QList<std::tuple<QString, double, double>> &pois) {
        QJsonArray list;
        // The tuples hold latitude before longitude, but the service's location text is the other
        // way round: {"Hall", 31.22, 121.54} is sent as "121.54,31.22". The name also serves as id
        // and as the start of the address, "Hall road", and the distance is 850 for every point.
        for (const auto &[name, lat, lng] : pois)
            list.append(QJsonObject{{"id", name},
                                    {"name", name},
                                    {"address", name + " road"},
                                    {"distance", "850"},
                                    {"location", QStringLiteral("%1,%2").arg(lng).arg(lat)}});
        const QByteArray body = QJsonDocument(QJsonObject{{"status", "1"},
                                                          {"info", "OK"},
                                                          {"count", QString::number(list.size())},
                                                          {"pois", list}})
                                    .toJson(QJsonDocument::Compact);
        // The body is serialised once and captured by value, so the handler does not depend on the
        // caller's list. It stays in force for later searches of this path until it is replaced or
        // the overrides are cleared.
        service.setOverride(path, [body](const sample::RecordedRequest &) {
            return std::optional(sample::Answer{200, body, "application/json"});
        });
    }
    // Setting the text alone does not press return, so the signal is emitted by hand to start the
    // search.
    void typeKeyword(MapCircumPointVC *map, const QString &words) {
        map->searchField()->setText(words);
        Q_EMIT map->searchField()->returnPressed();
    }
};

TEST_F(MapCircumPointVCTest, TheFirstFixSearchesFoodAroundItOnce) {
    MapCircumPointVC *map = openMapAfterFirstSearch();
    ASSERT_EQ(queries(kAround).size(), 1);
    const QUrlQuery q = queries(kAround).first();
    EXPECT_EQ(q.queryItemValue("types"), "05");
    EXPECT_EQ(q.queryItemValue("radius"), "50000");
    // Longitude comes first, with six decimals. The value is decoded fully because the comma may
    // be percent-encoded in the query.
    EXPECT_EQ(q.queryItemValue("location", QUrl::FullyDecoded), "121.554900,31.203100");
    EXPECT_EQ(q.queryItemValue("keywords", QUrl::FullyDecoded), QString());
    EXPECT_EQ(q.queryItemValue("language"), "zh");
    EXPECT_EQ(map->curCoord(), (ui::MapCoordinate{kFix.latitude(), kFix.longitude()}));
    ASSERT_EQ(map->arrAnnotations().size(), 2);
    EXPECT_EQ(map->arrAnnotations().first()->poi().name, "芳甸本帮菜馆") << "nearest first";
    EXPECT_TRUE(nav->isNavigationBarHidden());

    // The same coordinate again sends nothing.
    map->startLocation();
    // Time for a second search to show up if the repeated fix wrongly caused one.
    pump(200);
    EXPECT_EQ(queries(kAround).size(), 1);
}

// The region the answer set stays while the position source keeps reporting.
TEST_F(MapCircumPointVCTest, OnePinIsCentredAndSeveralAreFittedAndLaterFixesKeepThem) {
    const struct {
        const char *what;
        QList<std::tuple<QString, double, double>> pois;
    } cases[] = {
        {"one", {{"Hall", 31.2200, 121.5400}}},
        {"several", {{"a", 31.20, 121.55}, {"b", 31.30, 121.40}, {"c", 31.10, 121.65}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the map opens, because the first fix triggers the search by itself.
        answerWith(kAround, c.pois);
        MapCircumPointVC *map = openMap();
        ASSERT_TRUE(waitUntil([&] { return map->arrAnnotations().size() == c.pois.size(); }));
        ui::MapView *mapView = map->mapView();
        if (c.pois.size() == 1) {
            // A single point gives no extent to fit, so the map is centred on it and keeps its
            // zoom of 12. With several points the zoom has to change, since the region is fitted
            // to them.
            EXPECT_EQ(mapView->centerCoordinate(), map->arrAnnotations().first()->coordinate());
            EXPECT_EQ(mapView->zoomLevel(), 12) << "zoom unchanged";
        } else {
            EXPECT_NE(mapView->zoomLevel(), 12);
        }
        // The centre is remembered and then two user positions are reported, the second 0.001
        // degrees further north. A map that followed the user would move away from the answer's
        // region.
        const ui::MapCoordinate shown = mapView->centerCoordinate();
        mapView->setUserLocation({kFix.latitude(), kFix.longitude()});
        mapView->setUserLocation({kFix.latitude() + 0.001, kFix.longitude()});
        EXPECT_EQ(mapView->centerCoordinate(), shown);
        for (const auto &pin : map->arrAnnotations())
            EXPECT_TRUE(
                mapView->rect().contains(mapView->pointForCoordinate(pin->coordinate()).toPoint()));
        // The next case needs its own answer and a new map with a first search of its own, so the
        // override is dropped and this screen is left.
        service.clearOverrides();
        tap(map->btnBack());
        waitForAnimations();
    }
}

TEST_F(MapCircumPointVCTest, EachTabFindsPlacesOfItsTypesInBothLanguages) {
    // Tabs 3, 7 and 8 share type 1601, so all three lead to the same bank. The type names differ
    // by language because the answer's content follows the language sent with the query.
    const struct {
        int tab;
        const char *types, *zh, *en;
    } cases[] = {{0, "05", "中餐厅", "Chinese restaurant"},
                 {1, "10", "酒店", "Hotel"},
                 {2, "1102", "公园", "Park"},
                 {3, "1601", "银行", "Bank"},
                 {4, "06", "购物中心", "Shopping mall"},
                 {5, "1505", "地铁站", "Metro station"},
                 {6, "1509", "停车场", "Car park"},
                 {7, "1601", "银行", "Bank"},
                 {8, "1601", "银行", "Bank"}};
    for (const qint64 isEn : {0, 1}) {
        SCOPED_TRACE(isEn);
        // Set before the map is opened, so that the first search and the titles already use this
        // language.
        AccountManager::shared().account().is_en = isEn;
        // The second round starts counting from zero again.
        service.clearRequests();
        MapCircumPointVC *map = openMapAfterFirstSearch();
        if (isEn == 0) {
            EXPECT_EQ(map->titles(), (QStringList{"美食", "酒店", "景区", "银行", "购物", "地铁",
                                                  "停车场", "离境退税点", "外币兑换点"}));
        }
        for (const auto &c : cases) {
            SCOPED_TRACE(c.tab);
            // Requests are appended, so the count before the tap is the index of the first search
            // that the tap causes. With one earlier search, it is found at index 1. Tab 0 is
            // tapped too, although the first search already used its type, which shows that
            // tapping it searches again.
            const qsizetype before = queries(kAround).size();
            tap(map->categoryBar()->itemAt(c.tab));
            ASSERT_TRUE(waitUntil([&] { return queries(kAround).size() > before; }));
            EXPECT_EQ(queries(kAround).at(before).queryItemValue("types"), c.types);
            EXPECT_EQ(queries(kAround).at(before).queryItemValue("language"), isEn ? "en" : "zh");
            const QString type = QString::fromUtf8(isEn ? c.en : c.zh);
            // The request being recorded does not mean its answer is on the map. Until then the
            // pins may be the previous tab's, so the wait looks at the first pin's type.
            ASSERT_TRUE(waitUntil([&] {
                return !map->arrAnnotations().isEmpty() &&
                       map->arrAnnotations().first()->poi().type == type;
            })) << "found by type, nearest first";
        }
        tap(map->btnBack());
        waitForAnimations();
    }
    // The account is shared, so the language goes back to Chinese for whatever runs next.
    AccountManager::shared().account().is_en = 0;
}

TEST_F(MapCircumPointVCTest, AKeywordStaysInTheNextTabSearch) {
    MapCircumPointVC *map = openMapAfterFirstSearch();
    // A keyword uses the text search, which sends no location and so is not limited to the
    // surroundings.
    typeKeyword(map, QStringLiteral("酒店"));
    ASSERT_TRUE(waitUntil([&] { return queries(kText).size() == 1; }));
    EXPECT_EQ(queries(kText).first().queryItemValue("keywords", QUrl::FullyDecoded), "酒店");
    EXPECT_FALSE(queries(kText).first().hasQueryItem("location"));
    ASSERT_TRUE(waitUntil([&] {
        return map->arrAnnotations().size() == 3 &&
               map->arrAnnotations().first()->poi().name == u"芳甸商务酒店";
    })) << "the hotels anywhere, in the content's order";
    tap(map->categoryBar()->itemAt(1));
    // The first of the two is the search made by the opening fix, the second the tab's. It carries
    // the keyword typed before together with the tab's own type.
    ASSERT_TRUE(waitUntil([&] { return queries(kAround).size() == 2; }));
    EXPECT_EQ(queries(kAround).last().queryItemValue("keywords", QUrl::FullyDecoded), "酒店");
    EXPECT_EQ(lastTypes(), "10");
}

TEST_F(MapCircumPointVCTest, AnEmptyAnswerIsFollowedByOneSearchOfEveryType) {
    MapCircumPointVC *map = openMapAfterFirstSearch();
    typeKeyword(map, QStringLiteral("不存在的地方"));
    // Three searches have run by now: the opening one around the fix, the text search that found
    // nothing, and the wider one around the fix. The text search has another path, so this count
    // is 2.
    ASSERT_TRUE(waitUntil([&] { return queries(kAround).size() == 2; }));
    EXPECT_EQ(queries(kAround).last().queryItemValue("keywords", QUrl::FullyDecoded),
              "不存在的地方");
    EXPECT_FALSE(queries(kAround).last().hasQueryItem("types"));
    // The wider search finds nothing either. The pause would reveal an endless chain in which each
    // empty answer starts the next search.
    pump(300);
    EXPECT_EQ(queries(kAround).size(), 2) << "the fallback's empty answer ends it";
    EXPECT_TRUE(map->arrAnnotations().isEmpty());
    // The opening search had left pins, so both the screen's list and the map itself must have
    // been cleared.
    EXPECT_TRUE(map->mapView()->annotations().isEmpty());
}

TEST_F(MapCircumPointVCTest, SeveralPointsAreAllShownAndAFailedSearchChangesNothing) {
    answerWith(kAround, {{"a", 31.20, 121.55}, {"b", 31.30, 121.40}, {"c", 31.10, 121.65}});
    MapCircumPointVC *map = openMap();
    ASSERT_TRUE(waitUntil([&] { return map->arrAnnotations().size() == 3; }));
    ui::MapView *mapView = map->mapView();
    EXPECT_NE(mapView->zoomLevel(), 12);
    for (const auto &pin : map->arrAnnotations())
        EXPECT_TRUE(
            mapView->rect().contains(mapView->pointForCoordinate(pin->coordinate()).toPoint()));
    // Replaces the earlier answer for this path, so the opening search succeeds and the tab's
    // search fails.
    service.setOverride(kAround, [](const sample::RecordedRequest &) {
        return std::optional(sample::Answer{500, "down", "text/plain"});
    });
    tap(map->categoryBar()->itemAt(2));
    ASSERT_TRUE(waitUntil([&] { return queries(kAround).size() == 2; }));
    // The wait above ends when the request is recorded. The pause lets the failure reach the
    // screen before the pins are counted.
    pump(200);
    EXPECT_EQ(map->arrAnnotations().size(), 3);
    EXPECT_EQ(mapView->annotations().size(), 3);
    // Still 2: a failed search is not treated as an empty one, which would have brought the wider
    // search as a third.
    EXPECT_EQ(queries(kAround).size(), 2);
}

TEST_F(MapCircumPointVCTest, WithoutAFixATabSearchesAroundZero) {
    // Replaces the fix that SetUp has installed, and has to come before the map is opened.
    useFix(std::nullopt);
    MapCircumPointVC *map = openMap();
    // The refusal leads to the settings: its alert comes up, with no search sent.
    ASSERT_WAIT([&] { return alert() != nullptr; });
    EXPECT_TRUE(queries(kAround).isEmpty());
    EXPECT_EQ(alert()->title(), QStringLiteral("无法获取您的位置信息"));
    ASSERT_TRUE(waitForAnimations()); // a touch during the alert's entrance is not taken
    tap(alert()->buttonForAction(0)); // 知道了
    ASSERT_WAIT([&] { return alert() == nullptr; });
    waitForAnimations();
    tap(map->categoryBar()->itemAt(3));
    // Nothing lies around (0, 0): the empty answer brings the search of every type after it.
    ASSERT_WAIT([&] { return queries(kAround).size() == 2; });
    EXPECT_EQ(queries(kAround).first().queryItemValue("location", QUrl::FullyDecoded),
              "0.000000,0.000000");
    // The first query is the tab's own, with the bank type. The second has no types and is the one
    // that follows an empty answer.
    EXPECT_EQ(queries(kAround).first().queryItemValue("types"), "1601");
    EXPECT_FALSE(queries(kAround).last().hasQueryItem("types"));
}

// Runs once per language, because the distance line on the card is worded differently. The answer
// is set anew in each round, since the overrides are cleared at its end.
TEST_F(MapCircumPointVCTest, ASelectedPinShowsItsCardOverTheBar) {
    for (const qint64 isEn : {0, 1}) {
        SCOPED_TRACE(isEn);
        AccountManager::shared().account().is_en = isEn;
        answerWith(kAround, {{"Hall", 31.2040, 121.5570}, {"Gate", 31.2200, 121.5800}});
        MapCircumPointVC *map = openMap();
        ASSERT_TRUE(waitUntil([&] { return map->arrAnnotations().size() == 2; }));
        EXPECT_FALSE(map->hasDetail()) << "built on first need";
        ui::MapView *mapView = map->mapView();
        // The map hands out the view that draws this pin. It is asked for with a plain pointer,
        // while the screen's list goes on holding the annotation.
        ui::MapAnnotationView *pin =
            mapView->viewForAnnotation(map->arrAnnotations().first().get());
        ASSERT_TRUE(qobject_cast<MapCustomAnnotationView *>(pin));
        tap(pin);
        ASSERT_TRUE(map->hasDetail());
        MapPOIDetailView *card = map->vDetail();
        EXPECT_TRUE(card->isVisible());
        // The image is compared by its cache key, which tells the selected picture from the normal
        // one without comparing pixels.
        EXPECT_EQ(pin->image().cacheKey(), ui::Image::named("map_pin_sel").cacheKey());
        EXPECT_EQ(card->labTitle()->text(), "Hall");
        // Both parts come from the prepared answer: the distance "850" and the address "Hall
        // road".
        EXPECT_EQ(card->labDetail()->text(), isEn ? QStringLiteral("850 m from you | Hall road")
                                                  : QStringLiteral("距您850米 | Hall road"));
        // The card is 103 high and sits at the bottom, from 812 - 103 = 709 down. The category bar
        // lies within it and cannot be tapped while the card is shown.
        EXPECT_EQ(card->geometry(), QRect(0, 812 - 103, 375, 103));
        EXPECT_TRUE(card->geometry().contains(map->categoryBar()->geometry()));
        EXPECT_EQ(card->btnNavi()->size(), QSize(64, 64));
        EXPECT_EQ(card->btnNavi()->currentTitle(), "导航");

        // The chooser gets the point and the card's own fix.
        ASSERT_TRUE(waitUntil([&] { return card->latitude().has_value(); }));
        // Read only after the card has its own fix. Before that, the user position could still be
        // missing from the inputs.
        const NavigationAppChooser::Inputs inputs = card->navigationInputs();
        EXPECT_EQ(inputs.placeName, "Hall");
        EXPECT_DOUBLE_EQ(inputs.destination.latitude, 31.2040);
        EXPECT_DOUBLE_EQ(inputs.destination.longitude, 121.5570);
        ASSERT_TRUE(inputs.userPosition);
        EXPECT_DOUBLE_EQ(inputs.userPosition->latitude, kFix.latitude());

        // The point is given in the map's coordinates and converted to the window's, where the
        // touch is sent. At a height of 400 it is well above the card, which starts at 709.
        tapAt(window.get(), mapView->mapTo(window.get(), QPoint(10, 400)));
        EXPECT_FALSE(card->isVisible()) << "a tap elsewhere deselects";
        EXPECT_EQ(pin->image().cacheKey(), ui::Image::named("map_pin_icon").cacheKey());

        tap(map->btnBack());
        waitForAnimations();
        EXPECT_NE(nav->topViewController(), map);
        // The map hides the navigation bar, so the screen below must have it back once the map is
        // left.
        EXPECT_FALSE(nav->isNavigationBarHidden());
        service.clearOverrides();
    }
}

TEST_F(MapCircumPointVCTest, TheCardHidesWhenANewSearchTakesItsPin) {
    answerWith(kAround, {{"Hall", 31.2040, 121.5570}, {"Gate", 31.2200, 121.5800}});
    MapCircumPointVC *map = openMap();
    ASSERT_TRUE(waitUntil([&] { return map->arrAnnotations().size() == 2; }));
    tap(map->mapView()->viewForAnnotation(map->arrAnnotations().first().get()));
    ASSERT_TRUE(map->hasDetail());
    ASSERT_TRUE(map->vDetail()->isVisible());
    // The new answer does not contain the selected pin, so the next search removes it while its
    // card is still open.
    answerWith(kAround, {{"Elsewhere", 31.2300, 121.5000}});
    map->searchPOI(map->idPOI().value(1)); // the card covers the bar
    // Waits for the new pin's name as well as the count, so that the checks below run after the
    // old pins have been replaced.
    ASSERT_TRUE(waitUntil([&] {
        return map->arrAnnotations().size() == 1 &&
               map->arrAnnotations().first()->poi().name == u"Elsewhere";
    }));
    EXPECT_FALSE(map->vDetail()->isVisible()) << "no card for a pin that is gone";
    // The map must also drop the selection, not just the card, as the selected annotation is no
    // longer among the pins.
    EXPECT_EQ(map->mapView()->selectedAnnotation(), nullptr);
}

TEST_F(MapCircumPointVCTest, TheNavigationButtonOffersSygic) {
    answerWith(kAround, {{"Hall", 31.2040, 121.5570}});
    MapCircumPointVC *map = openMap();
    ASSERT_TRUE(waitUntil([&] { return map->arrAnnotations().size() == 1; }));
    // Selected in code, then tapped at once: the card's first layout is still queued.
    map->mapView()->selectAnnotation(map->arrAnnotations().first().get(), false);
    // The card is built on the first selection, so it is fetched after the pin has been selected.
    MapPOIDetailView *card = map->vDetail();
    // Fixes which app schemes count as installed, so that the sheet does not depend on the device
    // running the test. It has to be set before the tap that opens the sheet.
    platform::UrlOpener::setOpenableSchemes(QStringList{"com.sygic.aura"});
    tap(card->btnNavi());
    waitForAnimations();
    // Taken back before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise leave the setting in place for later tests.
    platform::UrlOpener::setOpenableSchemes(std::nullopt);
    ui::AlertController *sheet = alert();
    ASSERT_TRUE(sheet);
    QStringList titles;
    for (const ui::AlertAction &action : sheet->actions())
        titles << action.title;
    // The order matters as well: the one installed app, then the device's own map, then cancel.
    EXPECT_EQ(titles, (QStringList{"Sygic", "苹果本机地图", "取消"}));
}

} // namespace
