#include "CardScreenTest.h"

#include "card/MoreCouponCell.h"
#include "card/MoreCouponController.h"
#include "card/MoreCouponListController.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class MoreCouponControllerTest : public CardScreenTest {
protected:
    // The base set-up runs first, so that signIn() works on a finished fixture, and the sign-in
    // comes before any screen asks for its list.
    void SetUp() override {
        CardScreenTest::SetUp();
        signIn();
    }
    MoreCouponController *open() {
        auto *screen = new MoreCouponController;
        push(screen);
        return screen;
    }
    // A template because the two pages are different classes; a page of another class gives null.
    // It waits for the end of the refresh and not for rows, so it also returns a page whose list
    // is empty or whose load failed, and callers have to check the content themselves.
    template <class Page> Page *settledPage(MoreCouponController *screen, int index) {
        auto *page = qobject_cast<Page *>(screen->menuController()->pageAt(index));
        if (!page ||
            !waitUntil([&] { return !page->tableView()->refreshHeader()->isRefreshing(); }))
            return nullptr;
        waitForAnimations();
        return page;
    }
    // Keeps the order of the page's list, so a test that does not care about order sorts the
    // result first.
    static QStringList ids(const MoreCouponListController *page) {
        QStringList out;
        for (const InformExpendDM &card : page->expendDM().list)
            out << card.id;
        return out;
    }
    MoreCouponCell *row(MoreCouponListController *page, int r) {
        // Turns the latest data into rows before the look-up; without it a cell from before a
        // reload could be returned.
        page->tableView()->layoutIfNeeded();
        return static_cast<MoreCouponCell *>(page->tableView()->cellForRow({0, r}));
    }
    // Null unless an alert is the topmost controller of the window, so it also tells whether one
    // is open.
    ui::AlertController *alert() const {
        return qobject_cast<ui::AlertController *>(window->topLevelViewController());
    }
    // The index counts the alert's actions; in the removal alert 0 confirms and 1 cancels.
    // ASSERT_TRUE needs a void function and ends this helper alone, not the test that called it.
    void answerAlert(int index) {
        ASSERT_TRUE(alert());
        tap(alert()->buttonForAction(index));
        waitForAnimations();
    }
};

TEST_F(MoreCouponControllerTest, TheReceivedPageListsTheValidCardsHeld) {
    MoreCouponController *screen = open();
    EXPECT_EQ(screen->navigationItem()->title(), QStringLiteral("我的优惠券"));
    EXPECT_EQ(screen->titles(), (QStringList{"已领取", "已过期"}));
    EXPECT_EQ(screen->menuController()->menuBar()->selectedIndex(), 0);
    auto *page = settledPage<MoreReceivedController>(screen, 0);
    ASSERT_TRUE(page);
    const auto asked = service.requests(kCardsPath);
    ASSERT_FALSE(asked.isEmpty());
    // Held cards are asked for with collect 1, and is_over 0 keeps to the valid ones. The expired
    // page sends the same collect with is_over 1.
    EXPECT_EQ(asked[0].field("collect"), "1");
    EXPECT_EQ(asked[0].field("is_over"), "0");
    EXPECT_EQ(asked[0].field("start_page"), "0");
    EXPECT_EQ(asked[0].field("pages"), "20");
    // A category, a top flag or a search word would narrow the list, so none of the three may
    // carry a value.
    EXPECT_TRUE(asked[0].field("cate_id").isNull());
    EXPECT_TRUE(asked[0].field("is_top").isNull());
    EXPECT_TRUE(asked[0].field("key_word").isNull());
    EXPECT_EQ(ids(page), QStringList{"1"});
    EXPECT_EQ(page->tableView()->rectForRow({0, 0}).height(), 160);
    MoreCouponCell *cell = row(page, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel()->text(), QStringLiteral("本帮菜套餐八折"));
    EXPECT_EQ(cell->endLabel()->text(), QStringLiteral("有效时间：2030-12-31"));
    EXPECT_TRUE(cell->phoneLabel()->text().startsWith(QStringLiteral("电话：")));
    EXPECT_EQ(cell->id(), QStringLiteral("1"));
    renderToPng(window.get(), QStringLiteral("my-cards-zh-Hans"));
}

TEST_F(MoreCouponControllerTest, TheExpiredPageListsTheExpiredCardsHeld) {
    MoreCouponController *screen = open();
    // The first page has to settle before the tab changes, so that the last request checked below
    // is the expired page's.
    ASSERT_TRUE(settledPage<MoreReceivedController>(screen, 0));
    tap(screen->menuController()->menuBar()->itemAt(1));
    auto *page = settledPage<MoreExpiredViewController>(screen, 1);
    ASSERT_TRUE(page);
    EXPECT_EQ(service.requests(kCardsPath).last().field("is_over"), "1");
    EXPECT_EQ(service.requests(kCardsPath).last().field("collect"), "1");
    QStringList held = ids(page);
    // Sorted as strings, "12" comes before "6". This frees the check from the order in which the
    // service lists the cards.
    held.sort();
    EXPECT_EQ(held, (QStringList{"12", "6"}));
    // Back on a built page: nothing is asked again.
    const qsizetype asked = service.requests(kCardsPath).size();
    tap(screen->menuController()->menuBar()->itemAt(0));
    // A request that must not come cannot be waited for, so it gets some time to show up before
    // the counts are compared.
    pump(200);
    EXPECT_EQ(service.requests(kCardsPath).size(), asked);
}

TEST_F(MoreCouponControllerTest, ARemovalAfterConfirmingRefreshesThePage) {
    auto *page = settledPage<MoreReceivedController>(open(), 0);
    ASSERT_TRUE(page);
    tap(row(page, 0)->cancelBtn());
    waitForAnimations();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert()->message(), QStringLiteral("确定移除消费卡？"));
    answerAlert(1); // 取消
    pump(200);
    EXPECT_TRUE(service.requests(kRemovePath).isEmpty());

    // Counted after the cancelled round, so that one more list request can be put down to the
    // confirmed removal.
    const qsizetype lists = service.requests(kCardsPath).size();
    tap(row(page, 0)->cancelBtn());
    waitForAnimations();
    answerAlert(0); // 确定
    ASSERT_TRUE(waitUntil([&] { return service.requests(kCardsPath).size() == lists + 1; }));
    ASSERT_EQ(service.requests(kRemovePath).size(), 1);
    EXPECT_EQ(service.requests(kRemovePath)[0].field("exp_id"), "1");
    // A recorded request is not yet an answer; the list empties when the answer arrives.
    ASSERT_TRUE(waitUntil([&] { return page->expendDM().list.isEmpty(); }));
    EXPECT_EQ(page->tableView()->numberOfRows(0), 0);
}

TEST_F(MoreCouponControllerTest, AFailedRemovalKeepsTheRowWithAToastOnTheTable) {
    auto *page = settledPage<MoreReceivedController>(open(), 0);
    ASSERT_TRUE(page);
    // Set after the first load and for the remove path alone, so the page has a row to keep.
    failPath(kRemovePath, QStringLiteral("移除失败"));
    const qsizetype lists = service.requests(kCardsPath).size();
    tap(row(page, 0)->cancelBtn());
    waitForAnimations();
    answerAlert(0);
    ASSERT_TRUE(
        waitUntil([&] { return hudText(page->tableView()) == QStringLiteral("移除失败"); }));
    // The list is asked for again after a successful removal, so here the count stands still.
    EXPECT_EQ(service.requests(kCardsPath).size(), lists);
    EXPECT_EQ(ids(page), QStringList{"1"});
}

TEST_F(MoreCouponControllerTest, AFailedFirstLoadLeavesThePageEmptyAndAPullRetries) {
    failPath(kCardsPath, QStringLiteral("服务繁忙"));
    MoreCouponController *screen = open();
    auto *page = settledPage<MoreReceivedController>(screen, 0);
    // The refresh header also stops after a failure, so settledPage() still returns the page here.
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return hudText(page->view()) == QStringLiteral("服务繁忙"); }));
    EXPECT_EQ(page->tableView()->numberOfRows(0), 0);
    // Has to come before the pull, which would otherwise meet the same failure again.
    service.clearOverrides();
    page->tableView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return page->tableView()->numberOfRows(0) == 1; }));
}

} // namespace
