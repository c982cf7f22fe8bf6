/*
 * Drives MapService and Geocoder against the fixture's local service and checks both the decoded
 * answers and the requests received there. SetUp points MapService's static key and address at
 * that service before each test, so a test may change them without affecting the next. wait turns
 * a callback-style call into an error and a value, and lastQuery reads back what was sent. Other
 * tests start calls without waiting, to observe shared requests and contexts that are gone.
 */
#include "platform/services/MapService.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Geocoder.h"
#include "support/ServiceFixture.h"

#include <QUrlQuery>

using platform::MapLanguage;
using platform::MapService;

namespace {

constexpr double kVenueLat = 31.2040; // the fair's venue, Pudong New Area
constexpr double kVenueLng = 121.5570;

class MapServiceTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        MapService::setApiKey(QStringLiteral("test-map-key"));
        // The trailing slash must not be doubled when a path is joined to it: the tests look
        // requests up under map-service/geocode/regeo and the like.
        MapService::setServiceUrl(baseUrl() + QStringLiteral("/map-service/"));
    }

    // Passes send a callback that copies the answer into locals, then waits for it. T must be
    // default-constructible, because a call that times out returns the untouched value.
    template <typename T, typename Send>
    std::pair<std::optional<platform::MapError>, T> wait(Send send) {
        std::optional<platform::MapError> error;
        T value{};
        bool done = false;
        send([&](const std::optional<platform::MapError> &e, const T &v) {
            error = e;
            value = v;
            done = true;
        });
        // EXPECT rather than ASSERT: gtest's fatal assertions return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(testsupport::waitUntil([&] { return done; }));
        return {error, value};
    }

    QUrlQuery lastQuery(const QString &path) const {
        const auto requests = service.requests(QStringLiteral("map-service/") + path);
        // With no request recorded, an empty query makes the caller's comparison fail, where
        // last() on an empty list would not be allowed.
        return requests.isEmpty() ? QUrlQuery() : QUrlQuery(requests.last().query);
    }
};

TEST_F(MapServiceTest, ReverseGeocodingAnswersTheDistrictInTheAskedLanguage) {
    struct Case {
        MapLanguage language;
        const char *city, *district, *sent;
    } cases[] = {{MapLanguage::Chinese, "上海市", "浦东新区", "zh"},
                 {MapLanguage::English, "Shanghai", "Pudong New Area", "en"}};
    for (const Case &c : cases) {
        const auto [error, regeo] = wait<platform::MapReGeocode>([&](auto done) {
            MapService::reverseGeocode(kVenueLat, kVenueLng, c.language, &service, done);
        });
        EXPECT_FALSE(error);
        EXPECT_EQ(regeo.addressComponent.city, QString::fromUtf8(c.city));
        EXPECT_EQ(regeo.addressComponent.district, QString::fromUtf8(c.district));
        const QUrlQuery query = lastQuery(QStringLiteral("geocode/regeo"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("key")), QStringLiteral("test-map-key"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("language")), QString::fromLatin1(c.sent));
        // The order is swapped on the way: the call takes latitude first, the service gets
        // longitude first, each with six decimals. Full decoding makes the comparison independent
        // of whether the comma was escaped.
        EXPECT_EQ(query.queryItemValue(QStringLiteral("location"), QUrl::FullyDecoded),
                  QStringLiteral("121.557000,31.204000"));
    }
}

TEST_F(MapServiceTest, IdenticalRequestsInFlightShareOneAnswer) {
    const QString regeo = QStringLiteral("map-service/geocode/regeo");
    // Counts are taken relative to this number, so requests made earlier do not matter.
    const qsizetype before = service.requests(regeo).size();
    int answered = 0;
    QString district, locality;
    MapService::reverseGeocode(kVenueLat, kVenueLng, MapLanguage::Chinese, &service,
                               [&](const auto &error, const platform::MapReGeocode &r) {
                                   EXPECT_FALSE(error);
                                   district = r.addressComponent.district;
                                   ++answered;
                               });
    // Same point and language as the call before, through the other class: it must join that
    // request and still receive its answer in its own form, a list of placemarks.
    platform::Geocoder::reverseGeocodeLocation(
        kVenueLat, kVenueLng, MapLanguage::Chinese, &service,
        [&](const auto &, const QList<platform::Placemark> &marks) {
            locality = marks.value(0).locality;
            ++answered;
        });
    // A caller gone before the answer hears nothing; another language is another request.
    auto gone = std::make_unique<QObject>();
    MapService::reverseGeocode(kVenueLat, kVenueLng, MapLanguage::Chinese, gone.get(),
                               [&](const auto &, const auto &) { ADD_FAILURE(); });
    // Destroyed while its request is still open, so the callback has to be dropped without
    // cancelling the answer for the callers that share it.
    gone.reset();
    MapService::reverseGeocode(kVenueLat, kVenueLng, MapLanguage::English, &service,
                               [&](const auto &, const auto &) { ++answered; });
    // Three answers are due from four calls: two Chinese ones and the English one. The caller that
    // is gone adds none.
    ASSERT_TRUE(testsupport::waitUntil([&] { return answered == 3; }));
    EXPECT_EQ(district, QStringLiteral("浦东新区"));
    EXPECT_EQ(locality, QStringLiteral("上海市"));
    // One request serves the three Chinese calls and one the English call.
    EXPECT_EQ(service.requests(regeo).size() - before, 2);

    // Once answered, the same question is asked again.
    wait<platform::MapReGeocode>([&](auto done) {
        MapService::reverseGeocode(kVenueLat, kVenueLng, MapLanguage::Chinese, &service, done);
    });
    // Sharing ends with the answer: the repeated question adds a third request, so it was not
    // served from a stored result.
    EXPECT_EQ(service.requests(regeo).size() - before, 3);
}

TEST_F(MapServiceTest, TheGeocoderGivesOnePlacemarkOrNoneFarFromAnyDistrict) {
    auto near = wait<QList<platform::Placemark>>([&](auto done) {
        platform::Geocoder::reverseGeocodeLocation(kVenueLat, kVenueLng, MapLanguage::Chinese,
                                                   &service, done);
    });
    ASSERT_EQ(near.second.size(), 1);
    EXPECT_EQ(near.second.first().locality, QStringLiteral("上海市"));
    EXPECT_EQ(near.second.first().subLocality, QStringLiteral("浦东新区"));

    auto far = wait<QList<platform::Placemark>>([&](auto done) {
        // Zero latitude and longitude lie near no known district. That is a successful answer with
        // an empty list, not an error.
        platform::Geocoder::reverseGeocodeLocation(0, 0, MapLanguage::Chinese, &service, done);
    });
    EXPECT_FALSE(far.first);
    EXPECT_TRUE(far.second.isEmpty());
}

TEST_F(MapServiceTest, LiveWeatherByCityName) {
    struct Case {
        const char *city;
        MapLanguage language;
        const char *weather;
        // How many reports are expected. An unknown city gives 0 without an error, so callers have
        // to check for an empty list. The last name contains & and =, which would break the query
        // apart if they were sent unescaped.
        qsizetype reports;
    } cases[] = {{"上海", MapLanguage::Chinese, "晴", 1},
                 {"上海", MapLanguage::English, "Sunny", 1},
                 {"上海市", MapLanguage::Chinese, "晴", 1},
                 {"Shanghai", MapLanguage::English, "Sunny", 1},
                 {"广州市", MapLanguage::Chinese, "", 0},
                 {"Atlantis & co=1", MapLanguage::Chinese, "", 0}};
    for (const Case &c : cases) {
        const QString city = QString::fromUtf8(c.city);
        const auto [error, lives] = wait<QList<platform::MapLiveWeather>>(
            [&](auto done) { MapService::liveWeather(city, c.language, &service, done); });
        EXPECT_FALSE(error) << c.city;
        ASSERT_EQ(lives.size(), c.reports) << c.city;
        if (c.reports) {
            EXPECT_EQ(lives.first().weather, QString::fromUtf8(c.weather));
        }
        // The name arrives whole, however it is spelled.
        EXPECT_EQ(service.requests(QStringLiteral("map-service/weather/live"))
                      .last()
                      .queryItem(QStringLiteral("city")),
                  city);
    }
}

TEST_F(MapServiceTest, PlaceSearchAroundAPointNearestFirst) {
    // The fields are latitude, longitude, keyword and search radius; 3000 reaches two of the
    // hotels and leaves out the third.
    platform::MapPlaceQuery query{kVenueLat, kVenueLng, QStringLiteral("Hotel"), 3000};
    const auto [error, pois] = wait<QList<platform::MapPoi>>(
        [&](auto done) { MapService::searchAround(query, MapLanguage::English, &service, done); });
    EXPECT_FALSE(error);
    ASSERT_EQ(pois.size(), 2) << "the hotel at Hongqiao is out of reach";
    EXPECT_EQ(pois.first().name, QStringLiteral("Fangdian Business Hotel"));
    EXPECT_EQ(pois.last().name, QStringLiteral("Huamu Garden Hotel"));
    EXPECT_GT(pois.first().distance, 0);
    // Strictly increasing distances confirm the order by value and not just by the two names.
    EXPECT_LT(pois.first().distance, pois.last().distance);
    EXPECT_NEAR(pois.first().latitude, 31.2075, 1e-6);
}

TEST_F(MapServiceTest, RefusalsAndTransportFailuresAreErrors) {
    // With an empty key the request still goes out and the service turns it down; its own reason
    // text becomes the error's description.
    MapService::setApiKey(QString());
    auto refused = wait<QList<platform::MapLiveWeather>>([&](auto done) {
        MapService::liveWeather(QStringLiteral("上海"), MapLanguage::Chinese, &service, done);
    });
    ASSERT_TRUE(refused.first);
    EXPECT_EQ(refused.first->code, platform::MapError::kServiceRefused);
    EXPECT_EQ(refused.first->description, QStringLiteral("INVALID_USER_KEY"));

    MapService::setApiKey(QStringLiteral("k"));
    // Replaces the reply on this path with a body that is not JSON. This has to surface as
    // kBadReply, apart from a refusal by the service.
    service.setOverride(QStringLiteral("map-service/weather/live"), [](const auto &) {
        sample::Answer answer;
        answer.body = "<html>not json</html>";
        return std::optional(answer);
    });
    auto garbled = wait<QList<platform::MapLiveWeather>>([&](auto done) {
        MapService::liveWeather(QStringLiteral("上海"), MapLanguage::Chinese, &service, done);
    });
    ASSERT_TRUE(garbled.first);
    EXPECT_EQ(garbled.first->code, platform::MapError::kBadReply);

    // Port 1 on loopback stands for a host where nothing listens. The transport's own code reaches
    // the caller unchanged, so a MapError may carry HttpError codes beside its own.
    MapService::setServiceUrl(QStringLiteral("http://127.0.0.1:1/map-service"));
    auto unreachable = wait<platform::MapReGeocode>([&](auto done) {
        MapService::reverseGeocode(kVenueLat, kVenueLng, MapLanguage::Chinese, &service, done);
    });
    ASSERT_TRUE(unreachable.first);
    EXPECT_EQ(unreachable.first->code, platform::HttpError::CannotConnectToHost);
}

TEST_F(MapServiceTest, AnAnswerForAContextThatIsGoneIsDropped) {
    bool called = false;
    {
        // The context dies at the closing brace, before the test waits, so the answer finds it
        // gone.
        QObject context;
        MapService::liveWeather(QStringLiteral("上海"), MapLanguage::Chinese, &context,
                                [&](const auto &, const auto &) { called = true; });
    }
    // Waiting until the request has arrived rules out that the callback stays silent merely
    // because nothing was sent.
    ASSERT_WAIT(
        [&] { return !service.requests(QStringLiteral("map-service/weather/live")).isEmpty(); });
    // Gives the reply time to come back, since an unwanted callback could not run before that.
    testsupport::pump(100);
    EXPECT_FALSE(called);
}

} // namespace
