/*
 * Drives the screen that shows a category's cards as a horizontal strip, from the request it sends
 * to the state of the claim button. The fixture's helper sets the category, pushes the screen and
 * waits for its cards, after which the tests read cells or tap them. Claims are followed through
 * the recorded requests, the toast on the strip and the button's title. One test works on a cell
 * alone, because it concerns what a cell keeps between two cards.
 */
#include "CardScreenTest.h"

#include "card/paging/CardCell.h"
#include "card/paging/CardConController.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class CardConControllerTest : public CardScreenTest {
protected:
    // The category is set before the push, because pushing the screen starts the request. Gives
    // null when no cards arrive in time, so callers assert on the result first.
    CardConController *open(const QString &categoryId) {
        auto *page = new CardConController;
        InformCategoryDM category;
        category.id = categoryId;
        page->setCategoryCardDM(category);
        push(page);
        if (!waitUntil([&] { return !page->expendDM().list.isEmpty(); }))
            return nullptr;
        page->vCollection()->layoutIfNeeded();
        return page;
    }
    CardCell *cell(CardConController *page, int i) {
        // The strip builds cells during layout, so layout is brought up to date before a cell is
        // asked for.
        page->vCollection()->layoutIfNeeded();
        return static_cast<CardCell *>(page->vCollection()->cellForItem({0, i}));
    }
};

TEST_F(CardConControllerTest, ShowsOneCardPerPageOfTheStrip) {
    CardConController *page = open(QStringLiteral("502"));
    ASSERT_TRUE(page);
    const auto asked = service.requests(kCardsPath);
    // Exactly one request: showing the screen must not load the first page twice.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].field("cate_id"), "502");
    EXPECT_EQ(asked[0].field("start_page"), "0");
    EXPECT_EQ(asked[0].field("pages"), "20");
    EXPECT_EQ(asked[0].field("collect"), "0");
    EXPECT_EQ(asked[0].field("is_over"), "0");

    ui::CollectionView *strip = page->vCollection();
    ASSERT_EQ(strip->width(), 375);
    const qreal height = strip->height();
    ui::CollectionViewLayout *layout = strip->collectionViewLayout();
    const auto first = layout->layoutAttributesForItem({0, 0});
    const auto second = layout->layoutAttributesForItem({0, 1});
    ASSERT_TRUE(first && second);
    // On the 375 wide strip, 60 + 255 leaves another 60 to the right. The height leaves 15 above
    // the card and 50 below.
    EXPECT_EQ(first->frame, QRectF(60, 15, 255, height - 65));
    // The first card ends at 60 + 255 = 315, and a gap of 60 puts the second at 375.
    EXPECT_EQ(second->frame.x(), 60 + 315);
    EXPECT_TRUE(strip->isPagingEnabled());

    CardCell *card = cell(page, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->nameLabel()->text(), QStringLiteral("购物中心满500减50"));
    EXPECT_EQ(card->endLabel()->text(), QStringLiteral("有效日期：2030-12-31"));
    EXPECT_EQ(card->exp_id(), QStringLiteral("7"));
    EXPECT_EQ(card->cardBtn()->title(), QStringLiteral("点击领取"));
    renderToPng(window.get(), QStringLiteral("card-paging-zh-Hans"));
}

TEST_F(CardConControllerTest, AClaimedCardTakesNoTouchUntilTheCellShowsAnotherCard) {
    // The same cell takes both cards in turn, as happens when a list reuses its cells. What the
    // held card switched off has to be switched on again.
    CardCell row;
    InformExpendDM held;
    held.id = QStringLiteral("1");
    held.is_collect = true;
    row.setExpendDM(held);
    EXPECT_EQ(row.cardBtn()->title(), QStringLiteral("已领取"));
    EXPECT_FALSE(row.isUserInteractionEnabled());
    InformExpendDM free;
    free.id = QStringLiteral("2");
    row.setExpendDM(free);
    EXPECT_EQ(row.cardBtn()->title(), QStringLiteral("点击领取"));
    EXPECT_TRUE(row.isUserInteractionEnabled());
}

TEST_F(CardConControllerTest, AClaimPassesTheLoginGateThenGreysTheButtonWithAToast) {
    CardConController *page = open(QStringLiteral("502"));
    ASSERT_TRUE(page);
    tap(cell(page, 0)->cardBtn());
    // Time for a request to show up, so that the empty list below means something.
    pump(200);
    EXPECT_EQ(presented.size(), 1);
    EXPECT_TRUE(service.requests(kClaimPath).isEmpty());

    signIn();
    // The same screen is used after signing in; it does not have to be opened again.
    tap(cell(page, 0)->cardBtn());
    ASSERT_TRUE(
        waitUntil([&] { return hudText(page->vCollection()) == QStringLiteral("领取成功"); }));
    EXPECT_EQ(service.requests(kClaimPath).last().field("exp_id"), "7");
    CardCell *card = cell(page, 0);
    EXPECT_EQ(card->cardBtn()->title(), QStringLiteral("已领取"));
    EXPECT_EQ(card->cardBtn()->backgroundColor(), QColor(242, 242, 242));
    // A claim just made changes the title and colour but leaves touch on. It is setExpendDM with a
    // held card that turns the cell's interaction off, as the test above shows.
    EXPECT_TRUE(card->cardBtn()->isEnabled());
    EXPECT_TRUE(card->isUserInteractionEnabled());
}

TEST_F(CardConControllerTest, AFailedClaimShowsTheMessageOnTheStrip) {
    signIn();
    CardConController *page = open(QStringLiteral("502"));
    ASSERT_TRUE(page);
    // Set after the cards have loaded and for the claim path alone, so the strip has a card to
    // tap.
    failPath(kClaimPath, QStringLiteral("领取失败"));
    tap(cell(page, 0)->cardBtn());
    ASSERT_TRUE(
        waitUntil([&] { return hudText(page->vCollection()) == QStringLiteral("领取失败"); }));
    EXPECT_EQ(cell(page, 0)->cardBtn()->title(), QStringLiteral("点击领取"));
}

TEST_F(CardConControllerTest, WithoutACategoryTheRequestHasNoCategory) {
    // The screen is built by hand because open() always sets a category.
    auto *page = new CardConController;
    push(page);
    ASSERT_TRUE(waitUntil([&] { return service.requests(kCardsPath).size() == 1; }));
    EXPECT_TRUE(service.requests(kCardsPath)[0].field("cate_id").isNull());
}

} // namespace
