/*
 * Drives a CardViewController, which draws its own header in place of the navigation bar and shows
 * each category's cards as a horizontal strip. Opening it requests the categories, and the page
 * shown then requests its cards; the helpers wait for both before a test reads the page. Cells are
 * reached by position, so tests scroll the strip before they use cards further along. The shared
 * fixture supplies the navigation stack, the request log and the account.
 */
#include "CardScreenTest.h"

#include "app/search/CommonSearchVC.h"
#include "card/CardClaimButton.h"
#include "card/CardListCell.h"
#include "card/CardListViewController.h"
#include "card/CardViewController.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/UiTextContrast.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class CardViewControllerTest : public CardScreenTest {
protected:
    CardViewController *open() {
        auto *screen = new CardViewController;
        push(screen);
        return screen;
    }
    CardListViewController *loadedPage(CardViewController *screen, int index, int requests) {
        // The count is the total in the log, earlier pages included, and the request has to be
        // seen before the page is looked up.
        if (!waitUntil([&] { return service.requests(kCardsPath).size() >= requests; }))
            return nullptr;
        auto *page =
            qobject_cast<CardListViewController *>(screen->menuController()->pageAt(index));
        // A filled list marks the arrival here. A page whose request fails or brings no cards
        // therefore times out and gives null, so tests of failures fetch the page themselves.
        if (!page || !waitUntil([&] { return !page->listData().isEmpty(); }))
            return nullptr;
        page->vCollection()->layoutIfNeeded();
        waitForAnimations();
        return page;
    }
    CardListCell *card(CardListViewController *page, int item) {
        page->vCollection()->layoutIfNeeded();
        // A card outside the visible part of the strip may have no cell. Null passes through the
        // cast, so callers scroll first and assert the result.
        return static_cast<CardListCell *>(page->vCollection()->cellForItem({0, item}));
    }
};

// The card tab's coupon pictures, stretched to the zone's cards, keep their white text readable
// and their tear line between the name and the details.
TEST_F(CardViewControllerTest, ZoneCardsAreReadableAndClearOfTheTearLine) {
    CardListViewController *page = loadedPage(open(), 0, 1);
    ASSERT_TRUE(page);
    // Cards start 275 apart, 260 of width plus 15 of space. Scrolling by 275 * i puts card 1 where
    // card 0 stood: 60 + 275 - 275 = 60.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Each card in its turn in the middle of the screen, where the text is measured.
        page->vCollection()->setContentOffset(QPointF(275 * i, 0));
        CardListCell *cell = card(page, i);
        ASSERT_TRUE(cell);
        waitForAnimations();
        QWidget *root = cell->window();
        // The line's position counts from the top of the picture and is used here without adding
        // the picture's y, so the comparisons depend on the picture starting at the top of the
        // cell.
        const int tear = dashedLineY(cell->imgvBG());
        ASSERT_GT(tear, 0);
        for (ui::Label *label :
             {cell->labTitle(), cell->labTime(), cell->labTel(), cell->labAddress()}) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_GE(lowestTextContrast(root, label), 4.5);
            const QRect area = textArea(cell, label);
            // Text may lie on either side of the line but not on its row. bottom() is the last row
            // inside the area, so both comparisons are strict.
            EXPECT_TRUE(area.bottom() < tear || area.top() > tear);
        }
        EXPECT_GE(lowestTextContrast(root, cell->btnGet()), 4.5);
        // The icon is held to more than the labels: it has to lie wholly above the line.
        EXPECT_LT(cell->imgvIcon()->geometry().bottom(), tear);
    }
}

TEST_F(CardViewControllerTest, ShowsItsOwnHeaderInPlaceOfTheNavigationBar) {
    CardViewController *screen = open();
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(screen->preferredStatusBarStyle(), ui::StatusBarStyle::LightContent);
    EXPECT_EQ(screen->titleLabel()->text(), QStringLiteral("消费卡福利专区"));
    EXPECT_EQ(screen->titleLabel()->textColor(), QColor(Qt::white));
    EXPECT_EQ(screen->searchBtn()->size(), QSize(32, 32));
    EXPECT_EQ(screen->backBtn()->y(), 44);
    ASSERT_TRUE(loadedPage(screen, 0, 1));
    renderToPng(window.get(), QStringLiteral("card-zone-zh-Hans"));

    // A pushed screen gets the bar back; coming back hides it again.
    push(new ui::ViewController);
    EXPECT_FALSE(nav->isNavigationBarHidden());
    // Returning by a pop checks that the bar is hidden each time the screen appears, not just when
    // it is first pushed.
    nav->popViewController(false);
    waitForAnimations();
    EXPECT_TRUE(nav->isNavigationBarHidden());

    tap(screen->backBtn());
    waitForAnimations();
    // Only the plain screen at the bottom of the stack is left, and it gets the navigation bar
    // back.
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(CardViewControllerTest, AStripShowsTheFirstCardsSideBySide) {
    // Four cards reach one step past the three colours, so the last has to be red again.
    serveCards(4);
    CardViewController *screen = open();
    CardListViewController *page = loadedPage(screen, 0, 1);
    ASSERT_TRUE(page);
    const auto asked = service.requests(kCardsPath);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].field("cate_id"), "501");
    EXPECT_EQ(asked[0].field("is_over"), "0");
    EXPECT_EQ(asked[0].field("pages"), "20");
    EXPECT_EQ(asked[0].field("start_page"), "0");
    EXPECT_EQ(asked[0].field("collect"), "0");
    EXPECT_TRUE(asked[0].field("is_top").isNull());
    EXPECT_TRUE(page->vCollection()->alwaysBounceHorizontal());

    const QStringList coupons{"Card_coupon_red", "Card_coupon_yellow", "Card_coupon_green",
                              "Card_coupon_red"};
    ui::CollectionViewLayout *layout = page->vCollection()->collectionViewLayout();
    for (int i = 0; i < 4; ++i) {
        // Frames come from the layout and not from cells, so cards that are not on screen can be
        // checked too. The left edges are 60, 335, 610 and 885.
        const auto attributes = layout->layoutAttributesForItem({0, i});
        ASSERT_TRUE(attributes) << i;
        EXPECT_EQ(attributes->frame.size(), QSizeF(260, 420)) << i;
        EXPECT_EQ(attributes->frame.x(), 60 + 275 * i) << i;
    }
    for (int i = 0; i < 2; ++i) {
        CardListCell *cell = card(page, i);
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->imgvBG()->image(), ui::Image::named(coupons[i])) << i;
    }
    // Card 1 ends at 335 + 260 = 595, so an offset of 600 leaves it behind and brings in cards 2
    // and 3, which start at 610 and 885.
    page->vCollection()->setContentOffset(QPointF(600, 0));
    page->vCollection()->layoutIfNeeded();
    for (int i = 2; i < 4; ++i) {
        CardListCell *cell = card(page, i);
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->imgvBG()->image(), ui::Image::named(coupons[i])) << i;
    }
    // Back at the start, the first card shows its own texts.
    page->vCollection()->setContentOffset(QPointF(0, 0));
    // The cell is looked up again after scrolling, as the earlier one may have been given to
    // another card. The texts must be those served for number 1.
    CardListCell *first = card(page, 0);
    ASSERT_TRUE(first) << "the first card is on screen again";
    EXPECT_EQ(first->labTitle()->text(), QStringLiteral("卡1"));
    EXPECT_EQ(first->labTime()->text(), QStringLiteral("有效日期：2030-12-31"));
    EXPECT_EQ(first->labTel()->text(), QStringLiteral("电话：020-1234"));
    EXPECT_EQ(first->labAddress()->text(), QStringLiteral("地址：路1号"));
}

TEST_F(CardViewControllerTest, EveryCategoryHandedToAPageLoadsItsCards) {
    CardViewController *screen = open();
    ASSERT_TRUE(loadedPage(screen, 0, 1));
    // The tap goes through the menu bar as a user's would, and the wait counts 2 because the first
    // page has already asked once.
    tap(screen->menuController()->menuBar()->itemAt(1));
    CardListViewController *page = loadedPage(screen, 1, 2);
    ASSERT_TRUE(page);
    EXPECT_EQ(service.requests(kCardsPath).last().field("cate_id"), "502");
    EXPECT_EQ(page->listData().first().name, QStringLiteral("购物中心满500减50"));
    EXPECT_EQ(screen->menuController()->menuBar()->selectedIndex(), 1);
}

TEST_F(CardViewControllerTest, AFailedCategoryRequestKeepsTheHeaderUsable) {
    failPath(kCategoriesPath, QStringLiteral("服务繁忙"));
    CardViewController *screen = open();
    ASSERT_TRUE(waitUntil([&] { return hudText(screen->view()) == QStringLiteral("服务繁忙"); }));
    EXPECT_EQ(screen->menuController()->menuBar()->count(), 0);
    // The search button belongs to the screen's header and not to the menu, so it has to work
    // while the menu is empty.
    tap(screen->searchBtn());
    waitForAnimations();
    auto *search = qobject_cast<ui::NavigationController *>(screen->presentedViewController());
    ASSERT_TRUE(search);
    EXPECT_TRUE(qobject_cast<CommonSearchVC *>(search->topViewController()));
    // A presented screen keeps the bar hidden.
    EXPECT_TRUE(nav->isNavigationBarHidden());
}

TEST_F(CardViewControllerTest, AFailedCardRequestShowsItsMessageOnThePage) {
    failPath(kCardsPath, QStringLiteral("没有消费卡"));
    CardViewController *screen = open();
    // loadedPage() would time out on the empty list, so the page is fetched directly. The request
    // is awaited first because page 0 exists only after the categories have arrived.
    ASSERT_TRUE(waitUntil([&] { return service.requests(kCardsPath).size() == 1; }));
    auto *page = qobject_cast<CardListViewController *>(screen->menuController()->pageAt(0));
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return hudText(page->view()) == QStringLiteral("没有消费卡"); }));
    EXPECT_TRUE(page->listData().isEmpty());
}

TEST_F(CardViewControllerTest, AClaimedCardIsDisabledAndAClaimDisablesTheCard) {
    signIn();
    // The login comes before the screen opens, so the first list is already fetched for the
    // account and card 1 shows as claimed without a refresh.
    CardListViewController *page = loadedPage(open(), 0, 1);
    ASSERT_TRUE(page);
    ASSERT_TRUE(card(page, 0));
    EXPECT_FALSE(card(page, 0)->btnGet()->isEnabled());
    EXPECT_EQ(card(page, 0)->btnGet()->currentTitle(), QStringLiteral("已领取"));
    // Brings the second card to the place of the first, so that it has a cell to tap.
    page->vCollection()->setContentOffset(QPointF(275, 0));
    ASSERT_TRUE(card(page, 1));
    tap(card(page, 1)->btnGet());
    EXPECT_TRUE(hudShown(page->view()));
    // The cell is fetched anew on each poll, because the claim's reply may change which cell shows
    // the card.
    ASSERT_TRUE(waitUntil([&] { return !card(page, 1)->btnGet()->isEnabled(); }));
    // Items count from 0 and the sample ids from 1, so item 1 claims card 2.
    EXPECT_EQ(service.requests(kClaimPath).last().field("exp_id"), "2");
}

} // namespace
