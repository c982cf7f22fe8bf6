#include "app/components/ComCarouselImageView.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/OutsidePage.h"
#include "exhibition/ExhRecDetailsController.h"
#include "exhibition/ExhRegDetailsController.h"
#include "home/HomeHeaderCell.h"
#include "home/HomeLikeCell.h"
#include "home/HomeLikeOptionCell.h"
#include "home/HomeMainView.h"
#include "home/HomeViewController.h"
#include "home/HomeWeatherImage.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/QZNavigationController.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/services/LocationServices.h"
#include "platform/services/MapService.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "profile/messages/MessageListVC.h"
#include "support/AccountServiceTest.h"
#include "support/OneFixSource.h"
#include "support/UiTestSupport.h"
#include "support/UiTextContrast.h"

#include <BuildSettings.h>

using namespace testsupport;

namespace {

const QString kWeatherPath = QStringLiteral("map-service/weather/live");

class HomeHeaderAndLikeTest : public AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        platform::MapService::setApiKey(QStringLiteral("test-key"));
        platform::MapService::setServiceUrl(baseUrl() + QStringLiteral("/map-service"));
        locateAt(QGeoCoordinate(31.2031, 121.5549));
        window = std::make_unique<ui::Window>();
    }
    // The window goes before the process-wide settings are put back. The language is reset here
    // because a test may end with it still at 1, or leave early on a failed assertion.
    void TearDown() override {
        window.reset();
        releasePending();
        platform::LocationServices::setSourceFactory({});
        AccountManager::shared().account().is_en = 0;
        AccountServiceTest::TearDown();
    }
    // Sets a factory, so each source made later gets its own copy of `fix`. An empty optional
    // plays a refused location.
    static void locateAt(std::optional<QGeoCoordinate> fix) {
        platform::LocationServices::setSourceFactory(
            [fix](QObject *parent) { return new OneFixSource(parent, fix); });
    }
    // Can be called repeatedly: each call puts a new screen in the window, so cells fetched
    // earlier must be fetched again. The signal is connected before the screen gets its window, or
    // an early emission would be missed.
    void show() {
        home = new HomeViewController;
        filled = false;
        QObject::connect(home, &HomeViewController::firstRefreshApplied, [this] { filled = true; });
        window->setRootViewController(new QZNavigationController(home));
        window->makeKeyAndVisible();
        waitForAnimations();
    }
    ui::TableView *homeTable() const { return home->mainView()->tableView(); }
    HomeHeaderCell *header() const {
        return qobject_cast<HomeHeaderCell *>(
            homeTable()->cellForRow({HomeMainView::HeaderSection, 0}));
    }
    // This row lies near the end of the table, so it is scrolled to and laid out first to have a
    // cell at all.
    HomeLikeCell *likeCell() {
        homeTable()->scrollToSection(HomeMainView::LikeSection, false);
        homeTable()->layoutIfNeeded();
        return qobject_cast<HomeLikeCell *>(
            homeTable()->cellForRow({HomeMainView::LikeSection, 0}));
    }
    static ui::ViewController *top() { return ApplicationExtension::topViewController(); }

    std::unique_ptr<ui::Window> window;
    HomeViewController *home = nullptr;
    bool filled = false;
};

// Items of every kind a row must lay out.
const QByteArray kLikeItems = R"({"errcode":0,"errmsg":"","data":{"total_pages":4,"list":[
 {"id":"11","seat_id":"1","title":"本帮菜十大名菜","remark":"十家老字号","img_url":"/images/item-food-1.png",
  "collect_num":"12","read_num":"300","create_time":"2019-11-05 18:30:00","cate_name":"美食"},
 {"id":"12","seat_id":"4","title":"第136届博览会","create_time":"2019-11-05 00:00:00","cate_name":""},
 {"id":"13","title":"无位置","create_time":"not a time"},
 {"id":"14","seat_id":"7","title":"无日期"}]}})";

// Seat 1 opens ExhRegDetailsController; seat 4, seat 7 and a missing seat open
// ExhRecDetailsController. The items also cover an empty category, missing counters, an unreadable
// date and no date.
TEST_F(HomeHeaderAndLikeTest, GuessLikeRowsShowTheirItemAndOpenTheRightDetail) {
    // The picture path is made absolute on the test server, whose address is known only at run
    // time. The opening quote in the pattern limits the change to values that start with /images/.
    service.setOverride(
        QStringLiteral("information/information-api/guess-like"),
        answer(
            QByteArray(kLikeItems).replace("\"/images/", "\"" + baseUrl().toUtf8() + "/images/")));
    show();
    // Every answer reloads the table and hands its cells out anew: rows are read once all five
    // are in.
    ASSERT_TRUE(waitUntil([&] { return filled; }));
    ASSERT_EQ(home->mainView()->homeLikeDM().list.size(), 4);
    // Each item takes 125, so four give 500 and the inner table fits them without scrolling.
    EXPECT_EQ(home->mainView()->heightForSection(HomeMainView::LikeSection), 4 * 125);
    HomeLikeCell *like = likeCell();
    ASSERT_TRUE(like);
    ASSERT_EQ(like->tableView()->numberOfRows(0), 4);
    EXPECT_FALSE(like->tableView()->isScrollEnabled());

    // An empty string is a button without a title. An empty `cate_name` keeps the tag visible but
    // blank, while a missing one hides it. Dates lose their time, "2019-11-05 18:30:00" giving
    // "2019-11-05", and "not a time" gives an empty title.
    struct Row {
        const char *title, *collect, *look, *day, *tag; // tag nullptr: hidden
        const char *opens;
    } rows[] = {{"本帮菜十大名菜", "12", "300", "2019-11-05", "美食", "ExhRegDetailsController"},
                {"第136届博览会", "", "", "2019-11-05", "", "ExhRecDetailsController"},
                {"无位置", "", "", "", nullptr, "ExhRecDetailsController"},
                {"无日期", "", "", "", nullptr, "ExhRecDetailsController"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto *row = qobject_cast<HomeLikeOptionCell *>(like->tableView()->cellForRow({0, i}));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->titleLabel()->text(), QString::fromUtf8(rows[i].title));
        EXPECT_EQ(row->collectBtn()->title(), QString::fromUtf8(rows[i].collect));
        EXPECT_EQ(row->lookBtn()->title(), QString::fromUtf8(rows[i].look));
        EXPECT_EQ(row->timeBtn()->title(), QString::fromUtf8(rows[i].day));
        EXPECT_EQ(row->tagBtn()->isHidden(), rows[i].tag == nullptr);
        if (rows[i].tag) {
            EXPECT_EQ(row->tagBtn()->title(), QString::fromUtf8(rows[i].tag));
        }
        EXPECT_EQ(row->iconImg()->geometry(), QRect(20, 15, 120, 100));
        // Only the first item has a picture, and it is loaded asynchronously; the frame above is
        // the same with or without one.
        if (i == 0) {
            EXPECT_TRUE(waitUntil([row] { return !row->iconImg()->image().isNull(); }));
        }

        tap(row);
        waitForAnimations();
        ASSERT_STREQ(top()->metaObject()->className(), rows[i].opens);
        const InformListDM opened = i == 0
                                        ? qobject_cast<ExhRegDetailsController *>(top())->listDM()
                                        : qobject_cast<ExhRecDetailsController *>(top())->listDM();
        // Ids run from 11 to 14, so row 2 must open item 13, and the like cell must remember the
        // same item.
        EXPECT_EQ(opened.id, QString::number(11 + i));
        EXPECT_EQ(like->listDM().id, QString::number(11 + i));
        home->navigationController()->popViewController(false);
        waitForAnimations();
        like = likeCell();
        ASSERT_TRUE(like);
    }

    // A tap on the row's date button opens nothing.
    auto *row = qobject_cast<HomeLikeOptionCell *>(like->tableView()->cellForRow({0, 0}));
    tap(row->timeBtn());
    waitForAnimations();
    EXPECT_EQ(top(), home);
}

// Every description of the service, in either language, has a picture of its kind; one the
// app has no drawing for still has a sky, and no report has none.
TEST(HomeWeatherImage, EveryDescriptionInBothLanguagesHasAPicture) {
    const struct {
        const char *text, *image;
    } cases[] = {{"晴", "weather_sunny"},
                 {"Sunny", "weather_sunny"},
                 {"晴间多云", "weather_cloudy"},
                 {"Cloudy", "weather_cloudy"},
                 {"阴", "weather_overcast"},
                 {"雷阵雨", "weather_thunder"},
                 {"雷阵雨并伴有冰雹", "weather_thunder"},
                 {"Thundershower with Hail", "weather_thunder"},
                 {"小雨-中雨", "weather_rain"},
                 {"Heavy Storm", "weather_rain"},
                 {"阵雨夹雪", "weather_snow"},
                 {"Sleet", "weather_snow"},
                 {"冻雨", "weather_rain"},
                 {"强沙尘暴", "weather_dust"},
                 {"Sandstorm", "weather_dust"},
                 {"浮尘", "weather_dust"},
                 {"强浓雾", "weather_fog"},
                 {"中度霾", "weather_fog"},
                 {"Mist", "weather_fog"},
                 {"强风/劲风", "weather_wind"},
                 {"热带风暴", "weather_wind"},
                 {"Gentle Breeze", "weather_wind"},
                 {"平静", "weather_wind"},
                 {"冷", "weather_cloudy"},
                 {"未知", "weather_cloudy"},
                 {"火山灰", "weather_cloudy"},
                 {"../../etc/passwd", "weather_cloudy"},
                 {"", ""},
                 {"  ", ""}};
    for (const auto &c : cases) {
        const QString image = HomeWeatherImage::imageNamed(QString::fromUtf8(c.text));
        EXPECT_EQ(image, QString::fromUtf8(c.image)) << c.text;
        if (!image.isEmpty()) {
            EXPECT_FALSE(ui::Image::named(image).isNull()) << c.image;
        }
    }
}

TEST_F(HomeHeaderAndLikeTest, HeaderShowsTheLocatedDistrictAndItsWeatherInTheAccountLanguage) {
    const struct {
        qint64 isEn;
        const char *address, *weatherPage;
    } cases[] = {{0, "上海市-浦东新区", build::kWeatherPageUrl},
                 {1, "Shanghai-Pudong New Area", build::kWeatherPageEnUrl}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.isEn);
        AccountManager::shared().account().is_en = c.isEn;
        service.clearRequests();
        show();
        HomeHeaderCell *cell = header();
        ASSERT_TRUE(cell);
        ASSERT_TRUE(waitUntil([cell] { return !cell->addressBtn()->title().isEmpty(); }));
        EXPECT_EQ(cell->addressBtn()->title(), QString::fromUtf8(c.address));
        ASSERT_TRUE(waitUntil([&] { return service.requests(kWeatherPath).size() == 2; }));
        ASSERT_TRUE(waitUntil([cell] { return cell->weatherBtn()->title() == u"22°"; }));
        EXPECT_FALSE(cell->weatherBtn()->image().isNull());
        QStringList cities;
        for (const auto &r : service.requests(kWeatherPath))
            cities << r.queryItem(QStringLiteral("city"));
        EXPECT_EQ(cities.first(), QStringLiteral("上海"));
        EXPECT_EQ(cities.size(), 2);
        // The address text stands left of its pin; a district too long for the room is elided
        // and its pin stays whole beside it.
        EXPECT_LT(cell->addressBtn()->geometry().left(), cell->searchBtn()->geometry().left());
        cell->layoutIfNeeded();
        const ui::Button *address = cell->addressBtn();
        EXPECT_TRUE(QRectF(address->rect()).contains(address->imageRect()));
        for (const ui::Button::TitleLine &line : address->shownTitleLines())
            EXPECT_LE(line.rect.right(), address->imageRect().left());

        tap(cell->weatherBtn());
        waitForAnimations();
        auto *page = qobject_cast<QZWebViewVC *>(top());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->webUrl(), OutsidePage::address(c.weatherPage));
        home->navigationController()->popViewController(false);
        waitForAnimations();
    }
}

// A source with its fix at hand reports while it is being started, before the first weather
// request; the district still comes in the account's language.
TEST_F(HomeHeaderAndLikeTest, AFixAtOnceIsGeocodedInTheAccountLanguage) {
    // Emits the position from inside `startUpdates()`, before that call returns. A screen that set
    // the geocoding language only after starting its source would send the wrong one.
    class AtOnceSource : public OneFixSource {
    public:
        AtOnceSource(QObject *parent)
            : OneFixSource(parent, std::nullopt) {}
        void startUpdates() override {
            Q_EMIT positionUpdated(
                QGeoPositionInfo(QGeoCoordinate(31.2031, 121.5549), QDateTime::currentDateTime()));
        }
    };
    platform::LocationServices::setSourceFactory(
        [](QObject *parent) { return new AtOnceSource(parent); });
    AccountManager::shared().account().is_en = 1;
    show();
    HomeHeaderCell *cell = header();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(waitUntil([cell] { return !cell->addressBtn()->title().isEmpty(); }));
    EXPECT_EQ(cell->addressBtn()->title(), QStringLiteral("Shanghai-Pudong New Area"));
    for (const auto &r : service.requests(QStringLiteral("map-service/geocode/regeo")))
        EXPECT_EQ(r.queryItem(QStringLiteral("language")), QStringLiteral("en"));
    AccountManager::shared().account().is_en = 0;
}

TEST_F(HomeHeaderAndLikeTest, TheLocatedCityWinsOverALateDefaultAndRefusalKeepsTheDefault) {
    // The default city's answer comes after the located city's.
    service.setOverride(kWeatherPath, [](const sample::RecordedRequest &r) {
        // The city tells the two requests apart: an empty optional leaves the located city's
        // request to the service's usual answer, 22°, while the default city's 15° is held back
        // for 400 ms. The 600 ms pumped later cover that delay, so a late 15° would be seen.
        if (r.queryItem(QStringLiteral("city")) != u"上海")
            return std::optional<sample::Answer>();
        return std::optional(sample::Answer{
            200, R"({"status":"1","lives":[{"city":"上海市","weather":"晴","temperature":"15"}]})",
            "application/json", 400});
    });
    show();
    HomeHeaderCell *cell = header();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(waitUntil([cell] { return cell->weatherBtn()->title() == u"22°"; }));
    pump(600);
    EXPECT_EQ(cell->weatherBtn()->title(), QStringLiteral("22°"));

    // Refused: the default city's weather, no address, nothing shown.
    service.clearOverrides();
    service.clearRequests();
    locateAt(std::nullopt);
    show();
    cell = header();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(waitUntil([cell] { return cell->weatherBtn()->title() == u"22°"; }));
    pump(200);
    EXPECT_TRUE(cell->addressBtn()->title().isEmpty());
    EXPECT_EQ(top(), home);
    EXPECT_TRUE(service.requests(QStringLiteral("map-service/geocode/regeo")).isEmpty());
}

TEST_F(HomeHeaderAndLikeTest, AnAnswerWithoutReportShowsNoImageAndAnUnknownTextASky) {
    const QByteArray replies[] = {
        R"({"status":"1","lives":[]})",
        R"({"status":"1","lives":[{"weather":"火山灰","temperature":"5"}]})"};
    const char *titles[] = {"0°", "5°"};
    for (int i = 0; i < 2; ++i) {
        service.setOverride(kWeatherPath, answer(replies[i]));
        show();
        HomeHeaderCell *cell = header();
        ASSERT_TRUE(cell);
        ASSERT_TRUE(
            waitUntil([&] { return cell->weatherBtn()->title() == QString::fromUtf8(titles[i]); }));
        EXPECT_EQ(cell->weatherBtn()->image().isNull(), i == 0);
    }
}

// Without banner pictures the white weather and district stay readable on the header's ground.
TEST_F(HomeHeaderAndLikeTest, AnEmptyBannerListKeepsTheHeadersGround) {
    show();
    HomeHeaderCell *cell = header();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(waitUntil([cell] { return !cell->addressBtn()->title().isEmpty(); }));
    cell->setBanners({});
    cell->layoutIfNeeded();
    for (ui::Button *button : {cell->weatherBtn(), cell->addressBtn()})
        EXPECT_GE(lowestTextContrast(cell, button), 4.5) << button->objectName().toStdString();
}

// A banner with `show_type` 4 and `param` 7 must open card 7 with type 10. The replaced
// `cardDetail` writes that down as "7/10" and returns an empty screen, so no real detail page is
// needed.
TEST_F(HomeHeaderAndLikeTest, ATappedBannerOpensItsTargetOnTheHomeStack) {
    const AppRegistry saved = AppRegistry::shared();
    QStringList opened;
    AppRegistry::shared().cardDetail = [&](const InformExpendDM &card, qint64 type) {
        opened << QStringLiteral("%1/%2").arg(card.id).arg(type);
        return new ui::ViewController;
    };
    show();
    HomeHeaderCell *cell = header();
    ASSERT_TRUE(cell);
    BannerAdDM card;
    card.show_type = 4;
    card.param = QStringLiteral("7");
    cell->setBanners({card});
    waitForAnimations();
    tapAt(window.get(), cell->vComBanner()->mapTo(window.get(), QPoint(150, 150)));
    waitForAnimations();
    // Put back before the test ends, because the lambda holds `opened`, a local, by reference.
    AppRegistry::shared() = saved;
    EXPECT_EQ(opened, QStringList{QStringLiteral("7/10")});
    EXPECT_EQ(home->navigationController()->viewControllers().size(), 2);
}

// Signed out, the tap presents a screen and leaves home on top; signed in, it opens the message
// list and presents nothing more.
TEST_F(HomeHeaderAndLikeTest, TheMessageButtonPassesTheLoginGate) {
    show();
    HomeHeaderCell *cell = header();
    ASSERT_TRUE(cell);
    tap(cell->messageBtn());
    waitForAnimations();
    EXPECT_EQ(presented.size(), 1);
    EXPECT_EQ(top(), home);

    // The same cell is tapped again without a new `show()`, so the gate has to read the token at
    // the time of the tap.
    AccountManager::shared().account().accessToken = QStringLiteral("live-token");
    tap(cell->messageBtn());
    waitForAnimations();
    EXPECT_TRUE(qobject_cast<MessageListVC *>(top()));
    EXPECT_EQ(presented.size(), 1);
}

} // namespace
