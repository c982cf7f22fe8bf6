/*
 * Drives a CardMainController on a navigation stack against the sample service, checking both the
 * requests it sends and what its widgets show. Opening the screen sends the category request; its
 * answer fills the menu, and the page shown then asks for the cards of its own category. An
 * override or failure has to be installed before the request it is meant to change goes out.
 * Replies arrive later, so the tests wait on the service's request log and on widget state before
 * they check results.
 */
#include "CardScreenTest.h"

#include "app/search/CommonSearchVC.h"
#include "app/session/AccountManager.h"
#include "card/CardClaimButton.h"
#include "card/CardListController.h"
#include "card/CardListMainCell.h"
#include "card/CardMainController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/UiTextContrast.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The helpers return null on a timeout or a missing cell instead of failing by themselves, so a
// test asserts the result before it uses it.
class CardMainControllerTest : public CardScreenTest {
protected:
    CardMainController *open() {
        auto *screen = new CardMainController;
        push(screen);
        return screen;
    }
    // The page at the index once its first list has arrived.
    CardListController *loadedPage(CardMainController *screen, int index, int requests) {
        // The count is the total in the log, not the number for this page: a second page opened in
        // the same test passes 2. A count that is too low would end the wait at once on an older
        // request. This wait also comes before pageAt() because the pages exist only once the
        // categories have been answered.
        if (!waitUntil([&] { return service.requests(kCardsPath).size() >= requests; }))
            return nullptr;
        auto *page = qobject_cast<CardListController *>(screen->menuController()->pageAt(index));
        // A logged request does not mean its reply has been applied, so the end of the refresh is
        // awaited as well. A failed load ends the refresh too, so a page returned here may still
        // hold no cards.
        if (!page ||
            !waitUntil([&] { return !page->tableView()->refreshHeader()->isRefreshing(); }))
            return nullptr;
        waitForAnimations();
        return page;
    }
    CardListMainCell *row(CardListController *page, int r) {
        // The layout has to be current before a cell is looked up. The cast is unchecked and
        // relies on the rows being CardListMainCell; a null cell stays null through it.
        page->tableView()->layoutIfNeeded();
        return static_cast<CardListMainCell *>(page->tableView()->cellForRow({0, r}));
    }
};

TEST_F(CardMainControllerTest, LoadsTheCategoriesThenTheFirstPagesCards) {
    CardMainController *screen = open();
    EXPECT_EQ(screen->navigationItem()->title(), QStringLiteral("消费卡福利专区"));
    ASSERT_NE(screen->navigationItem()->rightBarButtonItem(), nullptr);
    CardListController *page = loadedPage(screen, 0, 1);
    ASSERT_TRUE(page);

    const auto categories = service.requests(kCategoriesPath);
    ASSERT_EQ(categories.size(), 1);
    // The category request takes its first page at 0 and asks for 20 entries, the same paging the
    // card request below uses.
    EXPECT_EQ(categories[0].field("seat_id"), "5");
    EXPECT_EQ(categories[0].field("pid"), "0");
    EXPECT_EQ(categories[0].field("start_page"), "0");
    EXPECT_EQ(categories[0].field("pages"), "20");
    // isNull is stricter than isEmpty: an empty value that is not null would fail here as well.
    EXPECT_TRUE(categories[0].field("is_app").isNull());
    EXPECT_EQ(screen->titles(), (QStringList{"餐饮美食", "购物优惠", "休闲娱乐", "交通出行"}));
    ui::PagedMenuBar *bar = screen->menuController()->menuBar();
    EXPECT_EQ(bar->count(), 4);
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_EQ(bar->itemAt(1)->title(), QStringLiteral("购物优惠"));

    const auto cards = service.requests(kCardsPath);
    ASSERT_EQ(cards.size(), 1);
    // The sample category ids follow the tab order, 501 for index 0 up to 504 for index 3, so this
    // field tells which tab asked.
    EXPECT_EQ(cards[0].field("cate_id"), "501");
    EXPECT_EQ(cards[0].field("start_page"), "0");
    EXPECT_EQ(cards[0].field("pages"), "20");
    EXPECT_EQ(cards[0].field("collect"), "0");
    EXPECT_EQ(cards[0].field("is_over"), "0");
    EXPECT_TRUE(cards[0].field("is_top").isNull());
    EXPECT_TRUE(cards[0].field("key_word").isNull());
    EXPECT_EQ(names(page->listData()),
              (QStringList{"本帮菜套餐八折", "小笼包立减十元", "甜品铺第二份半价",
                           "江景餐厅免服务费", "海鲜餐厅赠菜一份"}));
    EXPECT_EQ(page->tableView()->numberOfRows(0), 5);
    EXPECT_EQ(page->tableView()->rectForRow({0, 0}).height(), 150);

    CardListMainCell *first = row(page, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->labTitle()->text(), QStringLiteral("本帮菜套餐八折"));
    EXPECT_EQ(first->labTime()->text(), QStringLiteral("有效日期：2030-12-31"));
    EXPECT_TRUE(first->labTel()->text().startsWith(QStringLiteral("电话：")));
    EXPECT_TRUE(first->labAddress()->text().startsWith(QStringLiteral("地址：")));
    // Nobody has signed in yet, so even the first card, which the sample account holds, is still
    // offered for claiming.
    EXPECT_TRUE(first->btnGet()->isEnabled());
    EXPECT_EQ(first->btnGet()->currentTitle(), QStringLiteral("点击领券"));
    renderToPng(window.get(), QStringLiteral("card-tab-zh-Hans"));
}

TEST_F(CardMainControllerTest, RowsCycleRedYellowGreenCoupons) {
    // Four cards are the fewest that show the cycle start again: rows 0, 1 and 2 take the three
    // colours and row 3 is red once more. The answer is set before open() because opening leads
    // straight to the card request.
    serveCards(4);
    CardListController *page = loadedPage(open(), 0, 1);
    ASSERT_TRUE(page);
    const QStringList coupons{"Card_coupon_red", "Card_coupon_yellow", "Card_coupon_green",
                              "Card_coupon_red"};
    for (int r = 0; r < 4; ++r) {
        CardListMainCell *cell = row(page, r);
        ASSERT_TRUE(cell) << r;
        EXPECT_EQ(cell->imgvBG()->image(), ui::Image::named(coupons[r])) << r;
    }
}

TEST_F(CardMainControllerTest, CouponTextIsReadableInBothLanguagesAndClearOfTheTearLine) {
    for (const char *language : {"zh-Hans", "en"}) {
        SCOPED_TRACE(language);
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"),
                                         QString::fromLatin1(language));
        // qstrcmp returns 0 for equal strings, so "en" gives is_en 1 and "zh-Hans" gives 0. The
        // stored language and the account flag change together, before the screen is built.
        AccountManager::shared().account().is_en = qstrcmp(language, "en") == 0 ? 1 : 0;
        // Without this the second language would find the first one's card request in the log, and
        // loadedPage() would stop waiting before the new screen has asked for anything.
        service.clearRequests();
        CardListController *page = loadedPage(open(), 0, 1);
        ASSERT_TRUE(page);
        ASSERT_GE(page->listData().size(), 3);
        // Red, yellow and green coupons.
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE(r);
            CardListMainCell *cell = row(page, r);
            ASSERT_TRUE(cell);
            QWidget *root = cell->window();
            for (ui::Label *label :
                 {cell->labTitle(), cell->labTime(), cell->labTel(), cell->labAddress()}) {
                // An empty label has no text to measure, so the contrast check would say nothing
                // about it.
                ASSERT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
                EXPECT_GE(lowestTextContrast(root, label), 4.5)
                    << label->objectName().toStdString();
            }
            // The button is switched directly, which covers both looks without a login or a claim.
            // The last pass leaves it disabled, so the picture rendered below shows these three
            // rows as claimed.
            for (const bool claimed : {false, true}) {
                cell->btnGet()->setEnabled(!claimed);
                EXPECT_GE(lowestTextContrast(root, cell->btnGet()), 4.5) << claimed;
            }

            // dashedLineY() counts from the top of the picture; adding the picture's y turns it
            // into a position in the cell, where the text areas and geometries are compared with
            // it.
            const int tear = cell->imgvBG()->y() + dashedLineY(cell->imgvBG());
            // With an offset of 0 the line would sit on the picture's top edge, and areas below it
            // would pass without proving anything.
            ASSERT_GT(tear, cell->imgvBG()->y());
            // QRect::bottom() is the last row inside the area, top + height - 1. An area with top
            // 40 and height 20 ends at 59, so it is clear of a line at 60 but not of one at 59.
            auto clear = [tear](const QRect &area) {
                return area.bottom() < tear || area.top() > tear;
            };
            for (ui::Label *label :
                 {cell->labTitle(), cell->labTime(), cell->labTel(), cell->labAddress()})
                EXPECT_TRUE(clear(textArea(cell, label))) << label->objectName().toStdString();
            EXPECT_TRUE(clear(cell->imgvIcon()->geometry()));
            EXPECT_TRUE(clear(cell->btnGet()->geometry()));
        }
        renderToPng(window.get(), QStringLiteral("card-tab-coupons-%1").arg(language));
        // The screen is removed so that the next language starts with a newly built one.
        nav->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(CardMainControllerTest, APageShownForAnotherCategoryLoadsThatCategory) {
    CardMainController *screen = open();
    CardListController *first = loadedPage(screen, 0, 1);
    ASSERT_TRUE(first);
    // The menu hands the far page it let go back for the new category.
    screen->menuController()->switchToPage(3, false);
    // The log already holds the first page's request, so the second one makes the total 2.
    CardListController *page = loadedPage(screen, 3, 2);
    ASSERT_TRUE(page);
    EXPECT_EQ(service.requests(kCardsPath).last().field("cate_id"), "504");
    EXPECT_EQ(page->dmCategory().id, "504");
    EXPECT_EQ(names(page->listData()),
              (QStringList{"地铁出行八折", "机场快线立减", "叫车首单减十元", "城际高铁九五折"}));
    EXPECT_EQ(screen->menuController()->menuBar()->selectedIndex(), 3);

    // A refresh has to ask for the category the page shows now. A page that kept its earlier
    // category would send another id than 504, and the last line checks that the menu itself is
    // not requested again.
    const qsizetype before = service.requests(kCardsPath).size();
    page->tableView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return service.requests(kCardsPath).size() == before + 1; }));
    EXPECT_EQ(service.requests(kCardsPath).last().field("cate_id"), "504");
    EXPECT_EQ(service.requests(kCategoriesPath).size(), 1);
}

TEST_F(CardMainControllerTest, AnAnswerForTheCategoryAPageLeftIsDropped) {
    // The answer repeats the requested cate_id as the name of its only card, so the list shows
    // which request filled it.
    service.setOverride(kCardsPath, [](const sample::RecordedRequest &r) {
        // The first category answers late.
        const int delay = r.field("cate_id") == "501" ? 400 : 0;
        return std::optional<sample::Answer>(sample::Answer{
            200,
            QStringLiteral(R"({"errcode":0,"errmsg":"","data":{"list":[{"id":"1","name":"%1"}]}})")
                .arg(r.field("cate_id"))
                .toUtf8(),
            "application/json", delay});
    });
    CardMainController *screen = open();
    // The request for 501 has to be under way before the switch, or there would be no late answer
    // to drop.
    ASSERT_TRUE(waitUntil([&] { return service.requests(kCardsPath).size() == 1; }));
    screen->menuController()->switchToPage(2, false);
    CardListController *page = loadedPage(screen, 2, 2);
    ASSERT_TRUE(page);
    // 700 outlasts the delay of 400, so the answer for 501 has come in by now. Had it been applied
    // to this page, the list would read 501 instead of 503.
    pump(700);
    EXPECT_EQ(names(page->listData()), QStringList{"503"});
    EXPECT_FALSE(page->tableView()->refreshHeader()->isRefreshing());
}

TEST_F(CardMainControllerTest, OnlyTheFirstTwentyCardsAreAskedForAndShown) {
    // The served answer also reports 9 total pages, so the missing footer and the single request
    // hold even when the service announces more.
    serveCards(20);
    CardListController *page = loadedPage(open(), 0, 1);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->tableView()->numberOfRows(0), 20);
    EXPECT_EQ(page->tableView()->loadMoreFooter(), nullptr);
    page->tableView()->setContentOffset(page->tableView()->maximumContentOffset());
    // A request that must not happen gives no condition to wait on, so time is allowed to pass at
    // the end of the list before counting.
    pump(300);
    EXPECT_EQ(service.requests(kCardsPath).size(), 1);
}

TEST_F(CardMainControllerTest, AFailedRefreshKeepsTheRowsAndShowsTheMessage) {
    CardListController *page = loadedPage(open(), 0, 1);
    ASSERT_TRUE(page);
    // The failure is set only after the first load, so there are five rows for the failed refresh
    // to keep.
    failPath(kCardsPath, QStringLiteral("服务繁忙"));
    page->tableView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return hudText(page->view()) == QStringLiteral("服务繁忙"); }));
    ASSERT_TRUE(waitUntil([&] { return !page->tableView()->refreshHeader()->isRefreshing(); }));
    EXPECT_EQ(page->tableView()->numberOfRows(0), 5);
}

TEST_F(CardMainControllerTest, AFailedCategoryRequestLeavesAnEmptyMenu) {
    failPath(kCategoriesPath, QStringLiteral("服务繁忙"));
    CardMainController *screen = open();
    ASSERT_TRUE(waitUntil([&] { return hudText(screen->view()) == QStringLiteral("服务繁忙"); }));
    // Gives a stray card request time to show up; without categories there is no page that could
    // send one.
    pump(200);
    EXPECT_EQ(screen->menuController()->menuBar()->count(), 0);
    EXPECT_TRUE(service.requests(kCardsPath).isEmpty());
}

TEST_F(CardMainControllerTest, ACategoryWithoutANameKeepsItsPageWithAnEmptyTitle) {
    service.setOverride(kCategoriesPath, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(sample::Answer{
            200,
            R"({"errcode":0,"errmsg":"","data":{"list":[{"id":"501"},{"id":"502","name":"购物"}]}})",
            "application/json"});
    });
    CardMainController *screen = open();
    // Both categories must stay, since a tab's index picks its category. Dropping the nameless one
    // would move the second title to index 0.
    ASSERT_TRUE(waitUntil([&] { return screen->titles().size() == 2; }));
    EXPECT_EQ(screen->titles(), (QStringList{"", "购物"}));
    ui::PagedMenuBar *bar = screen->menuController()->menuBar();
    ASSERT_EQ(bar->count(), 2);
    EXPECT_TRUE(bar->itemAt(0)->title().isEmpty());
    EXPECT_EQ(bar->itemAt(1)->title(), QStringLiteral("购物"));
}

TEST_F(CardMainControllerTest, ClaimingPassesTheLoginGateAndDisablesOnlyThatRow) {
    CardListController *page = loadedPage(open(), 0, 1);
    ASSERT_TRUE(page);
    // Signed out, the tap presents a screen and no claim is sent.
    tap(row(page, 1)->btnGet());
    pump(200);
    EXPECT_EQ(presented.size(), 1);
    EXPECT_TRUE(service.requests(kClaimPath).isEmpty());

    signIn();
    // The rows were loaded while signed out, so they are fetched again for the account before the
    // held card is checked.
    page->tableView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return service.requests(kCardsPath).size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return !page->tableView()->refreshHeader()->isRefreshing(); }));
    waitForAnimations();
    // Card 1 is already held.
    EXPECT_FALSE(row(page, 0)->btnGet()->isEnabled());
    EXPECT_EQ(row(page, 0)->btnGet()->currentTitle(), QStringLiteral("已领取"));

    tap(row(page, 1)->btnGet());
    // Checked right after the tap without waiting, because the indicator has to be up before the
    // reply arrives.
    EXPECT_TRUE(hudShown(page->view()));
    // The row is looked up again on each poll, so no pointer is kept to a cell that a reload may
    // have replaced.
    ASSERT_TRUE(waitUntil([&] { return !row(page, 1)->btnGet()->isEnabled(); }));
    ASSERT_EQ(service.requests(kClaimPath).size(), 1);
    // Rows count from 0 and the sample ids from 1, so row 1 claims card 2.
    EXPECT_EQ(service.requests(kClaimPath)[0].field("exp_id"), "2");
    EXPECT_EQ(row(page, 1)->btnGet()->currentTitle(), QStringLiteral("已领取"));
    EXPECT_TRUE(row(page, 2)->btnGet()->isEnabled());
    EXPECT_TRUE(hudText(page->view()).isEmpty());
    // The card record keeps its state; the button alone shows the claim.
    EXPECT_FALSE(page->listData().at(1).is_collect);
}

TEST_F(CardMainControllerTest, AFailedClaimShowsTheMessageAndKeepsTheButton) {
    // Without a login the tap would stop at the login gate and the failing claim request would
    // never be sent.
    signIn();
    CardListController *page = loadedPage(open(), 0, 1);
    ASSERT_TRUE(page);
    failPath(kClaimPath, QStringLiteral("领取失败"));
    tap(row(page, 2)->btnGet());
    ASSERT_TRUE(waitUntil([&] { return hudText(page->view()) == QStringLiteral("领取失败"); }));
    EXPECT_TRUE(row(page, 2)->btnGet()->isEnabled());
}

TEST_F(CardMainControllerTest, TheSearchItemPresentsTheGlobalSearch) {
    CardMainController *screen = open();
    auto *button =
        qobject_cast<ui::Button *>(screen->navigationItem()->rightBarButtonItem()->customView());
    ASSERT_TRUE(button);
    tap(button);
    waitForAnimations();
    ui::ViewController *presented = screen->presentedViewController();
    ASSERT_TRUE(presented);
    // The search comes inside a navigation controller of its own, so CommonSearchVC is that
    // controller's top screen and not the presented one.
    auto *searchNav = qobject_cast<ui::NavigationController *>(presented);
    ASSERT_TRUE(searchNav);
    EXPECT_TRUE(qobject_cast<CommonSearchVC *>(searchNav->topViewController()));
}

TEST_F(CardMainControllerTest, AScreenClosedBeforeItsRepliesIsLeftAlone) {
    service.setOverride(kCategoriesPath, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(
            sample::Answer{200, R"({"errcode":0,"errmsg":"","data":{"list":[{"id":"501"}]}})",
                           "application/json", 300});
    });
    // QPointer turns null when its object is destroyed, so the check below shows that the waiting
    // request does not keep the popped screen alive.
    QPointer<CardMainController> screen = open();
    nav->popViewController(false);
    waitForAnimations();
    releasePending();
    EXPECT_TRUE(screen.isNull());
    // Confirms that the request really went out; otherwise no reply would follow and the test
    // would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return service.requests(kCategoriesPath).size() == 1; }));
    // 500 outlasts the delay of 300, so the reply arrives after the screen is gone. Nothing is
    // checked afterwards: the test passes if handling that reply does no harm.
    pump(500);
}

} // namespace

namespace {

// A search the screen may not present (it presents a screen already) is released, not leaked.
TEST_F(CardMainControllerTest, ARefusedSearchIsReleased) {
    CardMainController *screen = open();
    waitForAnimations();
    // A plain controller takes the screen's place for a presented one, so the search that follows
    // has to be refused.
    QPointer<ui::ViewController> shown = new ui::ViewController;
    ASSERT_TRUE(screen->presentViewController(shown, false));
    // Widgets already waiting for deletion are removed first, so they do not count in the number
    // taken next.
    releasePending();
    const qsizetype before = QApplication::topLevelWidgets().size();
    screen->actionSearch();
    EXPECT_EQ(shown->presentedViewController(), nullptr);
    // Deletion is deferred, so it has to run before counting again. A search left behind would
    // remain as one more top-level widget.
    releasePending();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

} // namespace
