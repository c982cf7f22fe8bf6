#include "ChannelTest.h"

#include "app/components/ComCarouselImageView.h"
#include "app/components/HomePhoneCardCell.h"
#include "channel/HomeCoupnCardController.h"
#include "channel/HomeOfferController.h"
#include "channel/HomeOfferDetailsController.h"
#include "channel/HomePhoneCardController.h"
#include "channel/HomePhoneController.h"
#include "channel/HomeTravelCell.h"
#include "channel/HomeTravelController.h"
#include "channel/OfferCell.h"
#include "exhibition/ExhRegDetailsController.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/paging/CarouselView.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/scrolling/LoadMoreFooter.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

using namespace testsupport;

namespace {

const QString kList = QStringLiteral("information/information-api/index");
const QString kCategories = QStringLiteral("information/information-category-api/index");
// Banners have a path of their own, so a test can fail them without touching the list and can
// count the two kinds of request apart.
const QString kBanners = QStringLiteral("banner/banner-api/index");

class ChannelTravelPhoneTest : public ChannelTest {
protected:
    // Pages of 20 rows out of `total`, each page numbered by its start_page.
    void pagedList(int total, int delayOfPageZero = 0) {
        // Calling this again replaces the earlier answer, which lets a test change the delay
        // halfway. The values are captured by copy because the lambda runs long after this
        // function has returned.
        service.setOverride(kList,
                            [total, delayOfPageZero](
                                const sample::RecordedRequest &r) -> std::optional<sample::Answer> {
                                // toInt() gives 0 for an empty text, so a request without a
                                // start_page is answered as page 0.
                                const int page = r.field("start_page").toInt();
                                const int first = page * 20;
                                // The bound keeps the last pages right. With a total of 45, page 2
                                // starts at 40 and gets 5 rows; page 3 would start at 60, and its
                                // -15 becomes 0 rows.
                                return answer(rows(first, qBound(0, total - first, 20), total), 0,
                                              page == 0 ? delayOfPageZero : 0);
                            });
    }
    // Goes to one point before the end first, so that the second step is a real change of offset
    // even when the table already stood at its end.
    static void scrollToEnd(ui::TableView *table) {
        table->setContentOffset(table->maximumContentOffset() - QPointF(0, 1));
        table->setContentOffset(table->maximumContentOffset());
    }
    // The category is set before the push, since both the title and the first list request are
    // taken from it.
    HomeTravelController *openTravel() {
        auto *travel = new HomeTravelController;
        InformCategoryDM dm;
        dm.id = QStringLiteral("104");
        dm.name = QStringLiteral("旅游");
        travel->setCategoryDM(dm);
        return push(travel);
    }
};

TEST_F(ChannelTravelPhoneTest, TravelShowsBannersOverTheCategoryAndOpensARow) {
    auto *travel = openTravel();
    EXPECT_EQ(travel->title(), QStringLiteral("旅游"));
    ASSERT_TRUE(waitUntil(
        [&] { return !travel->listData().isEmpty() && !travel->listBanner().isEmpty(); }));
    EXPECT_EQ(sent(kBanners, "seat_id"), QStringList{"6"});
    EXPECT_EQ(sent(kList, "seat_id"), QStringList{"1"});
    EXPECT_EQ(sent(kList, "cate_id"), QStringList{"104"});
    EXPECT_EQ(travel->listBanner().size(), 3);
    EXPECT_EQ(travel->vComBanner()->geometry(), QRect(0, 0, 375, 211));
    EXPECT_EQ(travel->tableView()->geometry().top(), 221);
    EXPECT_FALSE(travel->tableView()->loadMoreFooter()) << "5 rows of 5";
    ui::CarouselView *carousel = travel->vComBanner()->vCycleScroll();
    const QRect dots = carousel->pageControlFrame();
    carousel->setPageControlBottomOffset(0);
    EXPECT_EQ(dots.bottom(), carousel->pageControlFrame().bottom() + 5)
        << "the dots sit 5 points below the carousel's own place";

    travel->tableView()->layoutIfNeeded();
    auto *cell = qobject_cast<HomeTravelCell *>(travel->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->labTitle()->text(), travel->listData().first().title);
    EXPECT_EQ(cell->labDetial()->text(), travel->listData().first().remark);
    EXPECT_NEAR(cell->imgvIcon()->geometry().left(), 375 / 2.0, 1); // the right half
    tap(cell);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ExhRegDetailsController *>(top()); }));
    EXPECT_EQ(static_cast<ExhRegDetailsController *>(top())->listDM().id,
              travel->listData().first().id);

    // A pull asks for the list again, never for the banners.
    nav->popViewController(false);
    waitForAnimations();
    travel->tableView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] {
        return service.requests(kList).size() == 2 &&
               !travel->tableView()->refreshHeader()->isRefreshing();
    }));
    EXPECT_EQ(service.requests(kBanners).size(), 1);
}

TEST_F(ChannelTravelPhoneTest, TravelPagesUntilTotalAndARefreshStartsOver) {
    // Set before the screen opens, so that page 0 already comes from the list of 45.
    pagedList(45);
    auto *travel = openTravel();
    ui::TableView *table = travel->tableView();
    ASSERT_TRUE(waitUntil([&] { return travel->listData().size() == 20; }));
    // 20 of 45 rows are held, so there is more to load and the footer must be there. After the
    // third page all 45 are held and it must be gone.
    ASSERT_TRUE(table->loadMoreFooter());
    scrollToEnd(table);
    ASSERT_TRUE(waitUntil([&] { return travel->listData().size() == 40; }));
    scrollToEnd(table);
    ASSERT_TRUE(waitUntil([&] { return travel->listData().size() == 45; }));
    EXPECT_FALSE(table->loadMoreFooter());
    EXPECT_EQ(sent(kList, "start_page"), (QStringList{"0", "1", "2"}));

    // A failed page keeps rows and counter; the footer stays for another try.
    table->setContentOffset(QPointF(0, 0));
    table->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return travel->listData().size() == 20; }));
    // The refresh has thrown away the later pages, so the next one to ask for is page 1 again.
    EXPECT_EQ(travel->nextPage(), 1);
    // Takes the place of the paged answer for the same path, so page 1 fails while page 0 is
    // already on screen.
    failPath(kList, QStringLiteral("服务繁忙"));
    scrollToEnd(table);
    ASSERT_TRUE(waitUntil([&] { return hudText(travel->view()) == u"服务繁忙"; }));
    EXPECT_EQ(travel->listData().size(), 20);
    // Had the counter moved on, the next try would ask for page 2 and rows 20 to 39 would be left
    // out.
    EXPECT_EQ(travel->nextPage(), 1);
    ASSERT_TRUE(table->loadMoreFooter());
    // An idle footer can be set off again; one still in its loading state would not start another
    // try.
    EXPECT_EQ(table->loadMoreFooter()->state(), ui::LoadMoreFooter::State::Idle);
}

// Both paged lists: a load-more while a refresh is out asks for nothing, since its page would
// follow rows about to be replaced; the refresh's rows then stand and paging goes on from them.
TEST_F(ChannelTravelPhoneTest, ALoadMoreWaitsWhileARefreshIsOut) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone);
        service.clearRequests();
        // Answers come without delay at first, so the page settles before the slow refresh is set
        // up.
        pagedList(45);
        ChannelPagedListPage *page = nullptr;
        if (phone) {
            auto *card = new HomePhoneCardController;
            InformCategoryDM dm;
            dm.id = QStringLiteral("701");
            card->setDmCategory(dm);
            page = push(card);
        } else {
            page = openTravel();
        }
        ui::TableView *table = page->tableView();
        // The header must have stopped too, or the pull below would fall into the first load
        // instead of starting a refresh.
        ASSERT_TRUE(waitUntil([&] {
            return page->listData().size() == 20 && !table->refreshHeader()->isRefreshing();
        }));
        ASSERT_TRUE(table->loadMoreFooter());

        // From here on page 0 takes 400 and other pages answer at once. The refresh is therefore
        // still out when the footer is set off.
        pagedList(45, 400);
        // The number of requests so far is also the index of the next one, which mid() uses below
        // to drop the first load from the comparison.
        const qsizetype before = service.requests(kList).size();
        table->refreshHeader()->beginRefreshing();
        // Set off directly and not by scrolling, so the request to load more surely falls into the
        // refresh.
        table->loadMoreFooter()->beginRefreshing();
        ASSERT_TRUE(waitUntil([&] { return !table->refreshHeader()->isRefreshing(); }));
        const QStringList pages = sent(kList, "start_page").mid(before);
        // A load-more that was let through would add a "1" to this list.
        EXPECT_EQ(pages, QStringList{"0"});
        EXPECT_EQ(page->listData().size(), 20);
        EXPECT_EQ(page->nextPage(), 1);
        ASSERT_TRUE(table->loadMoreFooter());
        // The footer that was turned away must not stay in its loading state, or paging could not
        // go on after the refresh.
        EXPECT_EQ(table->loadMoreFooter()->state(), ui::LoadMoreFooter::State::Idle);
        nav->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(ChannelTravelPhoneTest, TravelBannerFailureToastsAndKeepsTheCarouselHeight) {
    // Fails the banners alone; the message then has to come from them and not from the list.
    failPath(kBanners, QStringLiteral("暂无广告"));
    auto *travel = openTravel();
    ASSERT_TRUE(waitUntil([&] { return hudText(travel->view()) == u"暂无广告"; }));
    EXPECT_TRUE(travel->listBanner().isEmpty());
    EXPECT_EQ(travel->vComBanner()->height(), 211);
}

TEST_F(ChannelTravelPhoneTest, PhoneChannelTabsListEachCategoryInInformationRows) {
    // Needs no category from outside: it asks for the top level, pid 0, of its own seat.
    auto *phone = push(new HomePhoneController);
    EXPECT_EQ(phone->title(), QStringLiteral("特惠手机卡"));
    ASSERT_TRUE(waitUntil([&] { return phone->magicController()->pageCount() == 2; }));
    EXPECT_EQ(sent(kCategories, "seat_id"), QStringList{"7"});
    EXPECT_EQ(sent(kCategories, "pid"), QStringList{"0"});
    // One request with no value for is_app. Qt treats a null and an empty QString as equal, so
    // this does not tell the two apart.
    EXPECT_EQ(sent(kCategories, "is_app"), QStringList{QString()});
    EXPECT_EQ(phone->titles(), (QStringList{"流量卡", "通话卡"}));
    ui::PagedMenuBar *bar = phone->magicController()->menuBar();
    EXPECT_EQ(bar->itemFrame(0).width(), bar->itemFrame(1).width()); // equal shares

    auto *page = qobject_cast<HomePhoneCardController *>(phone->magicController()->pageAt(0));
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->listData().size() == 2; }));
    // Looks for the value among the requests instead of comparing the whole list, which leaves
    // room for requests from the other tab's page.
    EXPECT_TRUE(sent(kList, "seat_id").contains("7"));
    EXPECT_TRUE(sent(kList, "cate_id").contains("701"));
    page->tableView()->layoutIfNeeded();
    // The second row is taken on purpose, since its item has no save count and so shows the case
    // of the hidden button.
    auto *cell = qobject_cast<HomePhoneCardCell *>(page->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->height(), 120);
    EXPECT_TRUE(cell->collectBtn()->isHidden()) << "the second card has no save count";
    tap(cell->titleLabel());
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ExhRegDetailsController *>(top()); }));
    EXPECT_EQ(static_cast<ExhRegDetailsController *>(top())->listDM().id, u"7012");
}

// A page given another category while its first answer is on the way shows only the new one.
TEST_F(ChannelTravelPhoneTest, PhoneCardPageShowsOnlyItsCurrentCategory) {
    // The answer for 701 is held back by 400 and carries a row with the id 701, while 702 gets the
    // usual answer at once. The older answer thus arrives last.
    service.setOverride(kList,
                        [](const sample::RecordedRequest &r) -> std::optional<sample::Answer> {
                            if (r.field("cate_id") == u"701")
                                return answer(rows(701, 1, 1), 0, 400);
                            return std::nullopt;
                        });
    auto *page = new HomePhoneCardController;
    InformCategoryDM first;
    first.id = QStringLiteral("701");
    page->setDmCategory(first);
    push(page);
    InformCategoryDM second;
    second.id = QStringLiteral("702");
    // Set while the first request is still unanswered; the page has to forget that request from
    // here on.
    page->setDmCategory(second);
    ASSERT_TRUE(waitUntil([&] { return page->listData().size() == 1; }));
    // Longer than the delay of 400, so the late answer has come in before the rows are checked
    // again.
    pump(600);
    // The size is checked a second time because a late row could have been added behind the right
    // one.
    ASSERT_EQ(page->listData().size(), 1);
    EXPECT_EQ(page->listData().first().id, u"7021");
}

TEST_F(ChannelTravelPhoneTest, CouponListShowsTheSlotInOfferRowsAndOpensTheOffer) {
    auto *coupons = push(new HomeCoupnCardController);
    ASSERT_TRUE(waitUntil([&] { return coupons->listDM().has_value(); }));
    EXPECT_EQ(sent(kList, "seat_id"), QStringList{"7"});
    // A list with one empty entry, not an empty list: one request was sent and it named no
    // category, so the rows are those of the whole seat.
    EXPECT_EQ(sent(kList, "cate_id"), QStringList{QString()});
    EXPECT_EQ(coupons->listDM()->list.size(), 3);
    EXPECT_FALSE(coupons->tableView()->refreshHeader());
    coupons->tableView()->layoutIfNeeded();
    auto *cell = qobject_cast<OfferCell *>(coupons->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    tap(cell->nameLabel());
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<HomeOfferDetailsController *>(top()); }));
    // Compared by id, which shows that the tapped row was handed on to the offer's details.
    EXPECT_EQ(static_cast<HomeOfferDetailsController *>(top())->listDM().id,
              coupons->listDM()->list.first().id);
}

TEST_F(ChannelTravelPhoneTest, OfferListShowsPricesAndTheToggleAsksAgain) {
    auto *offers = push(new HomeOfferController);
    EXPECT_EQ(offers->title(), QStringLiteral("翻译聘请"));
    ASSERT_TRUE(waitUntil([&] { return offers->listDM().has_value(); }));
    EXPECT_EQ(sent(kList, "seat_id"), QStringList{"6"});
    ASSERT_EQ(offers->listDM()->list.size(), 2);
    EXPECT_EQ(offers->tableView()->geometry().top(), 54);
    offers->tableView()->layoutIfNeeded();
    auto *cell = qobject_cast<OfferCell *>(offers->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->contentLabel()->text(), QStringLiteral("800元/日起"));
    EXPECT_EQ(cell->iconImg()->geometry(), QRect(15, 20, 80, 80));

    // Count buttons do nothing and select nothing.
    tap(cell->collectBtn());
    tap(cell->lookBtn());
    pump(100);
    EXPECT_EQ(top(), offers);

    // The first tap selects the button and the second clears it. Neither waits for an answer, so
    // the state has to change at once.
    for (bool selected : {true, false}) {
        tap(offers->recommendSort());
        EXPECT_EQ(offers->recommendSort()->isSelected(), selected);
    }
    // One request from opening the screen and one for each of the two taps make three; clearing
    // the toggle asks again just as selecting it does.
    ASSERT_TRUE(waitUntil([&] { return service.requests(kList).size() == 3; }));
    EXPECT_EQ(sent(kList, "seat_id"), (QStringList{"6", "6", "6"}));
}

TEST_F(ChannelTravelPhoneTest, OfferRowPriceAndCallFollowEachItem) {
    // The cell is tried without a screen or the service. It is a child of root, which lives on the
    // stack and deletes it when the test ends.
    ui::View root;
    root.resize(375, 120);
    auto *cell = new OfferCell(&root);
    cell->resize(375, 120);
    InformListDM priced;
    priced.title = QStringLiteral("王老师");
    priced.cash = QStringLiteral("800");
    priced.phone = QStringLiteral("021-5888 6001");
    cell->setListDM(priced);
    EXPECT_EQ(cell->contentLabel()->text(), QStringLiteral("800元/日起"));
    // The number is kept as it came, with its hyphen and its space.
    EXPECT_EQ(cell->phoneStr(), QStringLiteral("021-5888 6001"));
    InformListDM unpriced;
    unpriced.title = QStringLiteral("李先生");
    cell->setListDM(unpriced); // reused: no leftover price or number
    // Without a price the unit is left out too, so the row does not show a bare "元/日起".
    EXPECT_EQ(cell->contentLabel()->text(), QString());
    EXPECT_TRUE(cell->phoneStr().isEmpty());
}

} // namespace
