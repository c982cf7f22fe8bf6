#include "account/AccountScreenTest.h"

#include "app/search/CommonSearchVC.h"
#include "home/HomeHeaderCell.h"
#include "home/HomeLikeCell.h"
#include "home/HomeMainView.h"
#include "home/HomeViewController.h"
#include "kit/ui/ApplicationExtension.h"
#include "platform/services/LocationServices.h"
#include "platform/ui/Button.h"
#include "support/OneFixSource.h"

#include <QFileInfo>

using namespace testsupport;

namespace {

// The whole app's home screen with its header and guess-you-like list, in both languages.
class HomeScreenshotTest : public AccountScreenTest,
                           public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override {
        language = QString::fromLatin1(GetParam());
        platform::LocationServices::setSourceFactory([](QObject *parent) {
            return new OneFixSource(parent, QGeoCoordinate(31.2031, 121.5549));
        });
        AccountScreenTest::SetUp();
        if (language == u"en") {
            // The service's content in English too: a new home screen asks with is_en 1.
            AccountManager::shared().account().is_en = 1;
            AppDelegate::shared()->reloadApp();
            waitForAnimations();
        }
    }
    void TearDown() override {
        AccountManager::shared().account().is_en = 0;
        AccountScreenTest::TearDown();
        platform::LocationServices::setSourceFactory({});
    }
    QString suffix() const { return language == u"en" ? "en" : "zh"; }
};

TEST_P(HomeScreenshotTest, HeaderAndGuessLikeList) {
    auto *home = qobject_cast<HomeViewController *>(ApplicationExtension::topViewController());
    ASSERT_TRUE(home);
    ui::TableView *table = home->mainView()->tableView();
    auto *header =
        qobject_cast<HomeHeaderCell *>(table->cellForRow({HomeMainView::HeaderSection, 0}));
    ASSERT_TRUE(header);
    ASSERT_TRUE(waitUntil([header] { return !header->addressBtn()->title().isEmpty(); }));
    ASSERT_TRUE(waitUntil([header] { return header->weatherBtn()->title() == u"22°"; }));
    ASSERT_TRUE(waitUntil([home] { return !home->mainView()->homeLikeDM().list.isEmpty(); }));
    pump(500); // pictures
    EXPECT_TRUE(QFileInfo::exists(renderToPng(window(), "home-header-" + suffix())));

    table->scrollToSection(HomeMainView::LikeSection, false);
    table->layoutIfNeeded();
    ASSERT_TRUE(qobject_cast<HomeLikeCell *>(table->cellForRow({HomeMainView::LikeSection, 0})));
    pump(500);
    EXPECT_TRUE(QFileInfo::exists(renderToPng(window(), "home-guess-like-" + suffix())));

    // The search opens over the home screen with its own stack.
    table->scrollToSection(HomeMainView::HeaderSection, false);
    tap(header->searchBtn());
    waitForAnimations();
    auto *search = qobject_cast<CommonSearchVC *>(ApplicationExtension::topViewController());
    ASSERT_TRUE(search);
    EXPECT_NE(search->navigationController(), home->navigationController());
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeScreenshotTest, ::testing::Values("zh-Hans", "en"));

} // namespace
