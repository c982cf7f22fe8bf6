/*
 * Checks the home table's two-tile offer row and its special-zone row as live widgets 375 points
 * wide. The offer tests build their row through makeTiles(), then read geometry or tap a tile and
 * look at which screen ends up on top of the navigation stack. That stack is shared by the steps
 * of a test, so a test that opens one screen after another has to pop back to root itself.
 */
#include "HomeCellsTest.h"
#include "app/shell/OutsidePage.h"

#include "BuildSettings.h"
#include "exhibition/map/MapCircumPointVC.h"
#include "home/HomeOfferCell.h"
#include "home/HomeSpecialCell.h"
#include "home/HomeTitleCell.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class HomeOfferCellTest : public testsupport::HomeCellsTest {
protected:
    HomeOfferCell *makeTiles() {
        auto *cell = new HomeOfferCell(root->view());
        cell->setGeometry(0, 200, 375, int(HomeOfferCell::kRowHeight));
        cell->show();
        waitForAnimations();
        return cell;
    }
};

TEST_F(HomeOfferCellTest, TilesAre165WideFifteenApart) {
    HomeOfferCell *cell = makeTiles();
    // The 375 width divides as 15 + 165 + 15 + 165 + 15, so the second tile starts at 15 + 165 +
    // 15 = 195.
    EXPECT_EQ(cell->hireImg()->geometry(), QRect(15, 0, 165, 81));
    EXPECT_EQ(cell->cardImg()->geometry(), QRect(195, 0, 165, 81));
    EXPECT_EQ(cell->hireMaskView()->geometry(), cell->hireImg()->geometry());
    EXPECT_EQ(cell->cardMaskView()->geometry(), cell->cardImg()->geometry());
}

TEST_F(HomeOfferCellTest, TranslationFollowsTheAccountLanguageAndTheCaptionTapsTheTile) {
    struct Case {
        qint64 is_en;
        const char *page;
    };
    // Only 1 selects the English page; the case with 2 shows that a non-zero value alone is not
    // enough.
    const Case cases[] = {{0, build::kTranslationPageUrl},
                          {1, build::kTranslationPageEnUrl},
                          {2, build::kTranslationPageUrl}};
    HomeOfferCell *cell = makeTiles();
    for (const Case &c : cases) {
        // Without the pop, top() could still be the previous case's page and the checks would read
        // a stale screen.
        navigation->popToRootViewController(false);
        waitForAnimations();
        AccountManager::shared().account().is_en = c.is_en;
        testsupport::tap(cell->hireTitLabel());
        waitForAnimations();
        auto *web = qobject_cast<QZWebViewVC *>(top());
        ASSERT_TRUE(web) << c.is_en;
        EXPECT_EQ(web->webUrl(), OutsidePage::address(c.page));
        EXPECT_TRUE(web->title().isEmpty());
    }
}

TEST_F(HomeOfferCellTest, TheMapTileOpensTheNearbyMapAndOtherTagsNothing) {
    HomeOfferCell *cell = makeTiles();
    testsupport::tap(cell->cardMaskView());
    waitForAnimations();
    EXPECT_TRUE(qobject_cast<MapCircumPointVC *>(top()));
    navigation->popToRootViewController(false);
    waitForAnimations();
    cell->actionMaskView(1003);
    waitForAnimations();
    EXPECT_EQ(top(), root);
}

TEST_F(HomeOfferCellTest, TheSpecialRowLooksTheSameWithOrWithoutACategory) {
    auto *row = new HomeSpecialCell(root->view());
    row->setGeometry(0, 0, 375, int(HomeSpecialCell::kRowHeight));
    row->show();
    waitForAnimations();
    EXPECT_EQ(row->imgView()->geometry(), QRect(15, 25, 345, 170));
    EXPECT_EQ(row->bgView()->geometry(), QRect(0, 0, 375, 10));
    EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("Calvera城市服务特别专区"));
    InformCategoryDM zone;
    zone.name = QStringLiteral("非遗文化");
    row->setSpecialDM(&zone);
    EXPECT_EQ(row->specialDM()->name, zone.name);
    EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("Calvera城市服务特别专区"));
    // zone is a local while the row belongs to the root view, so the row is given null before that
    // address goes stale.
    row->setSpecialDM(nullptr);
    EXPECT_FALSE(row->specialDM());
}

} // namespace
