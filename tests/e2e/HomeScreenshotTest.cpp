#include "account/AccountScreenTest.h"

#include "app/components/ComCarouselImageView.h"
#include "app/search/CommonSearchVC.h"
#include "home/HomeHeaderCell.h"
#include "home/HomeLikeCell.h"
#include "home/HomeMainView.h"
#include "home/HomeViewController.h"
#include "kit/ui/ApplicationExtension.h"
#include "platform/services/LocationServices.h"
#include "platform/ui/views/Button.h"
#include "support/OneFixSource.h"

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
    renderToPng(window(), "home-header-" + suffix());
    // The carousel and the four buttons over it show whole, their titles uncut. A long English
    // district name may end in an ellipsis.
    const bool english = language == u"en";
    const QWidget *parts[] = {header->vComBanner(), header->weatherBtn(), header->searchBtn(),
                              header->messageBtn(), english ? nullptr : header->addressBtn()};
    for (const QWidget *part : parts) {
        if (part)
            EXPECT_EQ(notShownWhole(part), "") << part->objectName().toStdString();
    }
    EXPECT_EQ(clippedTexts(header, {header->addressBtn()}), QStringList());

    table->scrollToSection(HomeMainView::LikeSection, false);
    table->layoutIfNeeded();
    auto *like = qobject_cast<HomeLikeCell *>(table->cellForRow({HomeMainView::LikeSection, 0}));
    ASSERT_TRUE(like);
    pump(500); // pictures
    renderToPng(window(), "home-guess-like-" + suffix());
    EXPECT_TRUE(like->isVisible());
    EXPECT_LT(like->mapTo(window(), QPoint()).y(), window()->height()) << "on screen";
    // The items' own titles and summaries are one line each and may end in an ellipsis.
    QList<const QWidget *> itemTexts;
    for (const char *name : {"titleLabel", "contentLabel"})
        for (const QWidget *text : like->findChildren<QWidget *>(QString::fromLatin1(name)))
            itemTexts << text;
    EXPECT_FALSE(itemTexts.isEmpty());
    EXPECT_EQ(clippedTexts(like, itemTexts), QStringList());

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
