#include "HomeCellsTest.h"

#include "home/HomeCardCell.h"
#include "home/HomeCardOptionCell.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/UiTextContrast.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

const QString kCategories = QStringLiteral("information/information-category-api/index");
const QString kCards = QStringLiteral("information/expense-api/index");
const QString kClaim = QStringLiteral("information/expense-api/add-collect");

// Keeps the order, so comparing two id lists also compares the order of the cards.
QStringList ids(const QList<InformExpendDM> &cards) {
    QStringList out;
    for (const InformExpendDM &card : cards)
        out << card.id;
    return out;
}

class HomeCardSectionTest : public testsupport::HomeCellsTest {
protected:
    HomeCardCell *makeTabs() {
        auto *cell = new HomeCardCell(root->view());
        cell->setGeometry(0, 100, 375, int(HomeCardCell::kRowHeight));
        // Set before the event loop next runs, so the first reply cannot arrive without a block to
        // receive it.
        cell->setBlockData([this](const QList<InformExpendDM> &cards) { lists << ids(cards); });
        cell->show();
        return cell;
    }
    HomeCardOptionCell *makeRow(const InformExpendDM &card) {
        auto *row = new HomeCardOptionCell(root->view());
        row->setGeometry(0, 300, 375, int(HomeCardOptionCell::kRowHeight));
        row->setExpendDM(card);
        row->show();
        waitForAnimations();
        return row;
    }
    // claimed goes into is_collect, which decides the button: false shows "领券", true shows "已领取"
    // and takes no taps.
    static InformExpendDM card(const QString &id, bool claimed = false) {
        InformExpendDM dm;
        dm.id = id;
        dm.name = QStringLiteral("卡%1").arg(id);
        dm.remark = QStringLiteral("说明");
        dm.is_collect = claimed;
        return dm;
    }
    // One entry per call of the tab cell's block, oldest first.
    QList<QStringList> lists;
};

TEST_F(HomeCardSectionTest, LoadsItsCategoriesThenTheFirstTabsCardsOnce) {
    HomeCardCell *cell = makeTabs();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !lists.isEmpty(); }));
    // Leaves time for a repeated request to be recorded, so the counts of exactly one below mean
    // something.
    testsupport::pump(200);

    const auto categories = service.requests(kCategories);
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories[0].field("seat_id"), "5");
    EXPECT_EQ(categories[0].field("pid"), "0");
    // In Qt a null string differs from an empty one, so this asks for no value at all, not for a
    // blank one.
    EXPECT_TRUE(categories[0].field("is_app").isNull());
    EXPECT_EQ(categories[0].field("start_page"), "0");
    EXPECT_EQ(categories[0].field("pages"), "20");
    const auto cards = service.requests(kCards);
    ASSERT_EQ(cards.size(), 1);
    // The first tab's category, requested without a tap because index 0 starts out selected.
    EXPECT_EQ(cards[0].field("cate_id"), "501");
    EXPECT_EQ(cards[0].field("is_top"), "1");
    EXPECT_EQ(cards[0].field("is_over"), "0");
    EXPECT_EQ(cards[0].field("collect"), "0");
    EXPECT_TRUE(cards[0].field("key_word").isNull());

    EXPECT_EQ(lists, (QList<QStringList>{{"1", "2"}}));
    EXPECT_EQ(cell->titles(), (QStringList{"餐饮美食", "购物优惠", "休闲娱乐", "交通出行"}));
    EXPECT_EQ(cell->menuBar()->selectedIndex(), 0);
    EXPECT_EQ(cell->menuBar()->count(), 4);
}

TEST_F(HomeCardSectionTest, ATappedTabLoadsItsOwnCards) {
    HomeCardCell *cell = makeTabs();
    ASSERT_TRUE(testsupport::waitUntil([&] { return lists.size() == 1; }));
    testsupport::tap(cell->menuBar()->itemAt(3));
    ASSERT_TRUE(testsupport::waitUntil([&] { return lists.size() == 2; }));
    // Index 3 is the fourth tab, "交通出行", so its own category id has to be sent and not the 501 of
    // the first tab.
    EXPECT_EQ(service.requests(kCards).last().field("cate_id"), "504");
    EXPECT_EQ(lists.last(), (QStringList{"9", "17"}));
    EXPECT_EQ(cell->menuBar()->selectedIndex(), 3);
    // Changing tabs works with the categories already loaded and does not ask for them again.
    EXPECT_EQ(service.requests(kCategories).size(), 1);
}

TEST_F(HomeCardSectionTest, CardsOfATabNoLongerSelectedAreDropped) {
    HomeCardCell *cell = makeTabs();
    ASSERT_TRUE(testsupport::waitUntil([&] { return lists.size() == 1; }));
    testsupport::tap(cell->menuBar()->itemAt(1));
    // Tapped without waiting for the cards of tab 1, so that reply arrives when tab 2 is already
    // selected.
    testsupport::tap(cell->menuBar()->itemAt(2));
    // Three card requests go out, for tabs 0, 1 and 2, but two lists may come back: {"1", "2"}
    // from tab 0 and {"13"} from tab 2. The reply for tab 1 is received and dropped.
    ASSERT_TRUE(testsupport::waitUntil([&] { return service.requests(kCards).size() == 3; }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return lists.size() == 2; }));
    // Gives the reply for tab 1 time to come in last, where it would add a third list or replace
    // the right one.
    testsupport::pump(300);
    EXPECT_EQ(lists, (QList<QStringList>{{"1", "2"}, {"13"}}));
}

TEST_F(HomeCardSectionTest, AFailedCategoryReplyShowsItsMessageAndNoTabs) {
    service.setOverride(kCategories, [](const sample::RecordedRequest &) {
        sample::Answer answer;
        answer.contentType = "application/json";
        // The failure is told by errcode in the body, with null data, and errmsg is the text the
        // user has to see.
        answer.body = R"({"errcode":500,"errmsg":"服务繁忙","data":null})";
        return std::optional<sample::Answer>(answer);
    });
    HomeCardCell *cell = makeTabs();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !hudText(root->view()).isEmpty(); }));
    EXPECT_EQ(hudText(root->view()), QStringLiteral("服务繁忙"));
    EXPECT_EQ(cell->menuBar()->count(), 0);
    // Without categories there is no id to ask cards for, so the second step must not start.
    EXPECT_TRUE(service.requests(kCards).isEmpty());
}

TEST_F(HomeCardSectionTest, AClaimSignedOutOpensTheLoginScreenAndSendsNothing) {
    HomeCardOptionCell *row = makeRow(card("7"));
    EXPECT_EQ(row->receiveBtn()->title(), QStringLiteral("领券"));
    testsupport::tap(row->receiveBtn());
    testsupport::pump(200);
    // The tap ends in one presented screen instead of a claim, and the button keeps its caption
    // because the card's state did not change.
    EXPECT_EQ(presented.size(), 1);
    EXPECT_TRUE(service.requests(kClaim).isEmpty());
    EXPECT_EQ(row->receiveBtn()->title(), QStringLiteral("领券"));
}

TEST_F(HomeCardSectionTest, AClaimSignedInMarksTheCardClaimedOnce) {
    signIn();
    HomeCardOptionCell *row = makeRow(card("7"));
    QStringList claimed;
    row->setBlockClaimed([&](const QString &id) { claimed << id; });
    testsupport::tap(row->receiveBtn());
    testsupport::tap(row->receiveBtn()); // pending: ignored
    ASSERT_TRUE(testsupport::waitUntil([&] { return !claimed.isEmpty(); }));
    // Lets a second claim show up, had the tap during the pending one sent it.
    testsupport::pump(100);
    ASSERT_EQ(service.requests(kClaim).size(), 1);
    EXPECT_EQ(service.requests(kClaim)[0].field("exp_id"), "7");
    // The block reports the card's id one time, although the button was tapped twice.
    EXPECT_EQ(claimed, QStringList{"7"});
    EXPECT_EQ(row->receiveBtn()->title(), QStringLiteral("已领取"));
    EXPECT_TRUE(row->expendDM().is_collect);
    EXPECT_EQ(hudText(root->view()), QStringLiteral("领取成功"));
    // By now the card is claimed, so another tap has to leave the request count at 1.
    testsupport::tap(row->receiveBtn());
    testsupport::pump(200);
    EXPECT_EQ(service.requests(kClaim).size(), 1);
    EXPECT_TRUE(presented.isEmpty());
}

TEST_F(HomeCardSectionTest, AFailedClaimKeepsTheButtonAndARowReusedForAnotherCardReacts) {
    signIn();
    HomeCardOptionCell *row = makeRow(card("6")); // expired: the service refuses it
    testsupport::tap(row->receiveBtn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !hudText(root->view()).isEmpty(); }));
    EXPECT_EQ(hudText(root->view()), QStringLiteral("该消费卡已过期"));
    EXPECT_EQ(row->receiveBtn()->title(), QStringLiteral("领券"));

    // A table hands the same row object one card after another, so the button has to follow the
    // new card in both directions. Card 1 is claimed and disables it; card 8 is not, and has to
    // enable it again after card 1.
    row->setExpendDM(card("1", true));
    EXPECT_EQ(row->receiveBtn()->title(), QStringLiteral("已领取"));
    EXPECT_FALSE(row->receiveBtn()->isUserInteractionEnabled());
    row->setExpendDM(card("8"));
    EXPECT_EQ(row->receiveBtn()->title(), QStringLiteral("领券"));
    EXPECT_TRUE(row->receiveBtn()->isUserInteractionEnabled());
}

} // namespace

namespace {

TEST_F(HomeCardSectionTest, EveryTextOfACardRowIsReadableClaimedOrNot) {
    for (const bool claimed : {false, true}) {
        SCOPED_TRACE(claimed);
        InformExpendDM dm = card(QStringLiteral("7"), claimed);
        dm.name = QStringLiteral("外滩江景餐厅 Bund riverside");
        dm.remark = QStringLiteral("凭券享晚市套餐八折");
        HomeCardOptionCell *row = makeRow(dm);
        QWidget *window = row->window();
        // 4.5 to 1 is the contrast WCAG asks for normal-size text at level AA. The measure is
        // taken on the window, so it includes whatever background lies behind the label.
        EXPECT_GE(lowestTextContrast(window, row->titleLabel()), 4.5);
        EXPECT_GE(lowestTextContrast(window, row->contentLabel()), 4.5);
        // A button without a caption has no text to measure, so that case is ruled out first.
        ASSERT_FALSE(row->receiveBtn()->currentTitle().isEmpty());
        EXPECT_GE(lowestTextContrast(window, row->receiveBtn()), 4.5);
        // Both rounds place their row in the same frame, so this one is scheduled for deletion
        // before the next is created.
        row->deleteLater();
    }
}

} // namespace
