/*
 * Checks the sheet that offers map apps for a place, and the addresses those apps are opened with.
 * The fixture replaces the outside world with records: UrlOpener is told which schemes can be
 * opened and keeps the URLs it was asked for, and SystemMaps keeps its directions requests. The
 * sheet tests go from show() through a tap on a titled entry to those records. The address test
 * needs no window and compares appAddress and appUrl with literal strings. Application name and
 * opener settings are process-wide, so they are put back afterwards.
 */
#include "app/components/NavigationAppChooser.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/SystemMaps.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"

#include <QCoreApplication>

using namespace testsupport;

namespace {

using App = NavigationAppChooser::App;

// Schemes handed to UrlOpener as openable. Their order has no effect on the sheet: qqmap before
// baidumap still lists 百度地图 before 腾讯地图.
const QStringList kAllApps{QStringLiteral("iosamap"), QStringLiteral("baidumap"),
                           QStringLiteral("comgooglemaps"), QStringLiteral("qqmap"),
                           QStringLiteral("com.sygic.aura")};

// A destination without a user position; tests that need a position set it on the returned value.
NavigationAppChooser::Inputs place(const QString &name) {
    return {name, {23.1033, 113.3629}, std::nullopt};
}

// Gives each test a window with a root screen and a calling view inside it. The texts are compared
// in Chinese, so the language is fixed before a sheet is built.
class NavigationAppChooserTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("zh-Hans"));
        // Saved because the name becomes part of the addresses, for instance as sourceApplication
        // and refer, and TearDown has to restore it for tests that run later in the process.
        m_appName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Brevan"));
        platform::UrlOpener::setTestOutcome(true);
        platform::UrlOpener::clearRecords();
        platform::SystemMaps::clearRecords();
        screen = new ui::ViewController;
        window->setRootViewController(screen);
        caller = new ui::View(screen->view());
    }
    void TearDown() override {
        // The window goes before the pending releases are run and before the opener's overrides
        // are lifted, so the screens are taken down while the test settings still hold.
        window.reset();
        releasePending();
        platform::UrlOpener::setOpenableSchemes(std::nullopt);
        platform::UrlOpener::setTestOutcome(std::nullopt);
        platform::UrlOpener::clearRecords();
        platform::SystemMaps::clearRecords();
        QCoreApplication::setApplicationName(m_appName);
        ScreenTest::TearDown();
    }
    static QStringList titles(const ui::AlertController *sheet) {
        QStringList list;
        for (const ui::AlertAction &action : sheet->actions())
            list << action.title;
        return list;
    }
    // Finds the entry by its title, so a test does not depend on how many apps are listed above
    // it. A missing title gives index -1 and stops this helper. The waits on both sides let the
    // sheet finish opening before the tap and closing after it.
    void choose(ui::AlertController *sheet, const QString &title) {
        const int index = int(titles(sheet).indexOf(title));
        ASSERT_GE(index, 0) << title.toStdString();
        waitForAnimations();
        tap(sheet->buttonForAction(index));
        waitForAnimations();
    }

    ui::ViewController *screen = nullptr;
    ui::View *caller = nullptr;

private:
    QString m_appName;
};

// Sygic needs two things at once: its scheme must be openable and the caller must ask for it. The
// first case asks without the app, the second has the app without asking, and neither lists it.
// The system map and 取消 are present even when no app can be opened.
TEST_F(NavigationAppChooserTest, ListsTheAppsThatCanBeOpenedThenTheSystemMapAndCancel) {
    const struct {
        QStringList installed;
        bool sygic;
        QStringList titles;
    } cases[] = {
        {{}, true, {"苹果本机地图", "取消"}},
        {kAllApps,
         false,
         {"高德地图(推荐)", "百度地图", "Google Maps", "腾讯地图", "苹果本机地图", "取消"}},
        {kAllApps,
         true,
         {"高德地图(推荐)", "百度地图", "Google Maps", "腾讯地图", "Sygic", "苹果本机地图",
          "取消"}},
        {{QStringLiteral("qqmap"), QStringLiteral("baidumap")},
         false,
         {"百度地图", "腾讯地图", "苹果本机地图", "取消"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.titles.join(u',').toStdString());
        platform::UrlOpener::setOpenableSchemes(c.installed);
        ui::AlertController *sheet =
            NavigationAppChooser::show(caller, place(QStringLiteral("x")), c.sygic);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(titles(sheet), c.titles);
        EXPECT_EQ(sheet->style(), ui::AlertController::Style::ActionSheet);
        EXPECT_TRUE(sheet->title().isEmpty());
        EXPECT_EQ(sheet->actions().last().style, ui::AlertAction::Style::Cancel);
        EXPECT_EQ(screen->presentedViewController(), sheet);
        // Cancelling closes the sheet, which leaves the screen free to present the sheet of the
        // next case.
        choose(sheet, QStringLiteral("取消"));
        EXPECT_FALSE(screen->presentedViewController());
    }
    // Four sheets were opened and cancelled by now, and none of that may have opened an app or the
    // system map.
    EXPECT_TRUE(platform::UrlOpener::requests().isEmpty());
    EXPECT_TRUE(platform::SystemMaps::requests().isEmpty());
}

// Uses no fixture, so it sets and restores the application name itself.
TEST(NavigationAppChooserAddress, EachAppGetsThePlaceInItsOwnForm) {
    const QString appName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Brevan"));
    // The name mixes Chinese, a space, & and | because each of them would break or split an
    // address if left as it is. Encoded, the space becomes %20, & becomes %26 and | becomes %7C.
    const QString name = QStringLiteral("南湾 A&B|x");
    const QString encName = QStringLiteral("%E5%8D%97%E6%B9%BE%20A%26B%7Cx");
    NavigationAppChooser::Inputs located = place(name);
    located.userPosition = NavigationAppChooser::Coordinate{23.5, -113.25};
    // Coordinates are written with six decimals, 23.1033 as 23.103300. Baidu keeps the origin 0,0
    // even when the user's position is known, whereas Tencent puts that position into fromcoord
    // and falls back to zeros without it. Sygic takes the longitude before the latitude.
    const struct {
        App app;
        NavigationAppChooser::Inputs inputs;
        QString expected;
    } cases[] = {
        {App::Amap, place(name),
         "iosamap://navi?sourceApplication=Brevan&backScheme=myapp&poiname=" + encName +
             "&poiid=BGVIS&lat=23.103300&lon=113.362900&dev=0&style=2"},
        {App::Baidu, located,
         "baidumap://map/direction?origin=latlng:0,0%7Cname:%E6%88%91%E7%9A%84%E4%BD%8D%E7%BD%AE"
         "&destination=latlng:23.103300,113.362900%7Cname:" +
             encName + "&mode=walking"},
        {App::Google, place(name),
         "comgooglemaps://?x-source=Brevan&x-success=" + encName +
             "&saddr=&daddr=23.103300,113.362900&directionsmode=driving"},
        {App::Tencent, place(name),
         "qqmap://map/routeplan?type=drive&fromcoord=0.000000,%200.000000"
         "&tocoord=23.103300,113.362900&coord_type=1&policy=0&refer=Brevan"},
        {App::Tencent, located,
         "qqmap://map/routeplan?type=drive&fromcoord=23.500000,%20-113.250000"
         "&tocoord=23.103300,113.362900&coord_type=1&policy=0&refer=Brevan"},
        {App::Sygic, place(name),
         "com.sygic.aura://" + encName + "%7C113.362900%7C23.103300%7Cshow"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(QString::fromLatin1(NavigationAppChooser::appAddress(c.app, c.inputs)),
                  c.expected);
        const QUrl url = NavigationAppChooser::appUrl(c.app, c.inputs);
        EXPECT_TRUE(url.isValid()) << url.errorString().toStdString();
        // Sygic's fields follow an empty host: no host may hold them.
        QString expected = c.expected;
        if (c.app == App::Sygic)
            expected.insert(QStringLiteral("com.sygic.aura://").size(), u'/');
        EXPECT_EQ(QString::fromLatin1(url.toEncoded()), expected);
    }
    QCoreApplication::setApplicationName(appName);
}

TEST_F(NavigationAppChooserTest, AChosenEntryOpensItsAppWithTheInputsOfThatMoment) {
    platform::UrlOpener::setOpenableSchemes(kAllApps);
    NavigationAppChooser::Inputs inputs = place(QStringLiteral("展馆"));
    // Passes a function instead of a value. It is asked when an entry is chosen, so the position
    // set below, after the sheet has opened, still reaches the address.
    ui::AlertController *sheet = NavigationAppChooser::show(caller, [&] { return inputs; });
    // The caller learns the user's position while the sheet is open.
    inputs.userPosition = NavigationAppChooser::Coordinate{23.2, 113.1};
    choose(sheet, QStringLiteral("腾讯地图"));
    ASSERT_EQ(platform::UrlOpener::requests().size(), 1);
    EXPECT_EQ(platform::UrlOpener::requests()[0],
              NavigationAppChooser::appUrl(App::Tencent, inputs));
    // Guards against both sides of the comparison above missing the position: 23.2 has to appear
    // as 23.200000, not as the 0.000000 used for an unknown one.
    EXPECT_TRUE(platform::UrlOpener::requests()[0].toString().contains(u"fromcoord=23.200000"));

    sheet = NavigationAppChooser::show(caller, inputs);
    choose(sheet, QStringLiteral("苹果本机地图"));
    // The system map is reached through SystemMaps and not through a URL, which is why the
    // opener's record goes from one entry straight to two with Sygic below.
    ASSERT_EQ(platform::SystemMaps::requests().size(), 1);
    const platform::SystemMaps::Directions directions = platform::SystemMaps::requests()[0];
    EXPECT_EQ(directions.destinationName, QStringLiteral("展馆"));
    EXPECT_EQ(directions.latitude, 23.1033);
    EXPECT_EQ(directions.longitude, 113.3629);
    EXPECT_EQ(directions.mode, platform::SystemMaps::Mode::Walking);
    EXPECT_FALSE(directions.showsTraffic);

    // Sygic, where the caller offers it, opens with its address.
    sheet = NavigationAppChooser::show(caller, inputs, true);
    choose(sheet, QStringLiteral("Sygic"));
    ASSERT_EQ(platform::UrlOpener::requests().size(), 2);
    const QUrl sygic = platform::UrlOpener::requests()[1];
    EXPECT_TRUE(sygic.isValid());
    EXPECT_EQ(sygic.scheme(), QStringLiteral("com.sygic.aura"));
    EXPECT_EQ(
        QString::fromLatin1(sygic.toEncoded()),
        QStringLiteral("com.sygic.aura:///%E5%B1%95%E9%A6%86%7C113.362900%7C23.103300%7Cshow"));

    // The calling view gone, a chosen entry does nothing.
    sheet = NavigationAppChooser::show(caller, inputs);
    // The sheet belongs to the screen and outlives the view that asked for it. The tap must
    // neither touch the deleted view nor add a third URL.
    delete caller;
    choose(sheet, QStringLiteral("高德地图(推荐)"));
    EXPECT_EQ(platform::UrlOpener::requests().size(), 2);
}

} // namespace
