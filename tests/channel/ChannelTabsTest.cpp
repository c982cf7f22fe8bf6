#include "ChannelTest.h"

#include "app/components/ComSearchView.h"
#include "app/search/CommonSearchVC.h"
#include "channel/HomeCrazyColController.h"
#include "channel/HomeCrazyShoppingController.h"
#include "channel/HomeHotelConController.h"
#include "channel/HomeHotelController.h"
#include "channel/HomeShowController.h"
#include "channel/HotelCell.h"
#include "channel/ShoppingCell.h"
#include "channel/ShowCell.h"
#include "exhibition/ExhRegDetailsController.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"

using namespace testsupport;

namespace {

// The same path serves to replace an answer and to read back the recorded requests, so it has to
// match what the screens ask for.
const QString kList = QStringLiteral("information/information-api/index");
const QString kCategories = QStringLiteral("information/information-category-api/index");

// Leaves seat_id unset. Tests that push a list page on its own fill it in, because such a page
// passes it on in its request.
InformCategoryDM category(const QString &id, const QString &name = {}) {
    InformCategoryDM dm;
    dm.id = id;
    dm.name = name;
    return dm;
}

class ChannelTabsTest : public ChannelTest {
protected:
    // Title and category are set before the push, so the first request already carries the
    // category's id.
    template <class Channel> Channel *open(const QString &id) {
        auto *screen = new Channel;
        screen->setTitle(QStringLiteral("channel"));
        screen->setCategoryDM(category(id));
        return push(screen);
    }
};

TEST_F(ChannelTabsTest, ShowGridListsTheCategoryInTwoColumnsAndOpensAnItem) {
    auto *show = open<HomeShowController>(QStringLiteral("101"));
    ASSERT_TRUE(waitUntil([&] { return show->listDM().has_value(); }));
    EXPECT_EQ(sent(kList, "cate_id"), QStringList{"101"});
    EXPECT_EQ(sent(kList, "seat_id"), QStringList{"1"});
    EXPECT_EQ(sent(kList, "start_page"), QStringList{"0"});
    EXPECT_EQ(sent(kList, "pages"), QStringList{"20"});

    ui::CollectionView *grid = show->vCollection();
    grid->layoutIfNeeded();
    ASSERT_EQ(grid->numberOfItems(0), 3);
    auto *first = qobject_cast<ShowCell *>(grid->cellForItem({0, 0}));
    auto *second = qobject_cast<ShowCell *>(grid->cellForItem({0, 1}));
    // qobject_cast gives null for an absent cell as well as for one of another class, so this
    // check covers both.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->geometry(), QRect(15, 0, 160, 170));
    // Margin, first column and gap: the second column starts at 200 and ends at 360, which leaves
    // 15 on the right of a 375 wide screen, the same as on the left.
    EXPECT_EQ(second->geometry().left(), 15 + 160 + 25);
    EXPECT_EQ(first->titleLabel()->text(), show->listDM()->list.first().title);
    EXPECT_EQ(first->iconImg()->geometry(), QRect(0, 20, 160, 120));

    tap(second);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ExhRegDetailsController *>(top()); }));
    // The wait above has already checked the type, so a static cast is enough. The second item is
    // used because a screen that opened the first one regardless of the tap would fail here.
    EXPECT_EQ(static_cast<ExhRegDetailsController *>(top())->listDM().id,
              show->listDM()->list.at(1).id);
}

TEST_F(ChannelTabsTest, ShowGridFailureToastsAndStaysEmpty) {
    failPath(kList, QStringLiteral("服务繁忙"));
    auto *show = open<HomeShowController>(QStringLiteral("101"));
    ASSERT_TRUE(waitUntil([&] { return hudText(show->view()) == u"服务繁忙"; }));
    EXPECT_EQ(show->vCollection()->numberOfItems(0), 0);
    // Gives a repeated request time to show up; a failed load must not be tried again by itself.
    pump(100);
    EXPECT_EQ(service.requests(kList).size(), 1);
}

// Both channels ask once for their sub-categories and give each one page and title.
TEST_F(ChannelTabsTest, ChannelsShowTheirSubCategoriesAsPages) {
    struct Case {
        const char *id;
        QStringList titles;
        // Compared by name, since the loop handles both kinds of page through their base class and
        // the cells have no type in common but the table's.
        QString firstCellClass;
    };
    const Case cases[] = {
        {"102", {"高端酒店", "商务酒店", "服务式公寓"}, "HotelCell"},
        {"103", {"购物中心", "批发市场", "免税店"}, "ShoppingCell"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // Starts the count at zero for each channel, so the single-value checks below do not see
        // the round before.
        service.clearRequests();
        // Both branches of the conditional need one type, so the first is cast to the common base
        // and the second converts to it.
        HomeChannelTabsController *channel =
            QString::fromLatin1(c.id) == u"102"
                ? static_cast<HomeChannelTabsController *>(open<HomeHotelController>(c.id))
                : open<HomeCrazyShoppingController>(c.id);
        ASSERT_TRUE(waitUntil([&] { return channel->magicController()->pageCount() > 0; }));
        EXPECT_EQ(sent(kCategories, "pid"), QStringList{QString::fromLatin1(c.id)});
        EXPECT_EQ(sent(kCategories, "seat_id"), QStringList{"1"});
        EXPECT_EQ(sent(kCategories, "is_app"), QStringList{"1"});
        EXPECT_EQ(channel->titles(), c.titles);
        ui::PagedMenuBar *bar = channel->magicController()->menuBar();
        ASSERT_EQ(bar->count(), 3);
        EXPECT_EQ(bar->itemAt(0)->title(), c.titles.first());
        EXPECT_EQ(channel->magicController()->currentPage(), 0);

        auto *page = qobject_cast<HomeChannelListPage *>(channel->magicController()->pageAt(0));
        ASSERT_TRUE(page);
        // The first page gets the first sub-category and not the channel's own category, so its
        // list request asks for the narrower id.
        EXPECT_EQ(page->categoryDM().id, channel->cardDM().first().id);
        // A second wait, because the page sends its own list request after the categories have
        // arrived.
        ASSERT_TRUE(waitUntil([&] { return page->listDM().has_value(); }));
        page->tableView()->layoutIfNeeded();
        ui::TableViewCell *cell = page->tableView()->cellForRow({0, 0});
        ASSERT_TRUE(cell);
        EXPECT_EQ(QString::fromLatin1(cell->metaObject()->className()), c.firstCellClass);
        // Still one after the page has loaded: showing a page does not ask for the categories
        // again.
        EXPECT_EQ(service.requests(kCategories).size(), 1);
        nav->popViewController(false);
        waitForAnimations();
    }
}

// Half a swipe between pages: the hotel bar's slider and title colours follow it and return
// with it; the shopping bar stays as it is.
TEST_F(ChannelTabsTest, HotelBarFollowsASwipeAndShoppingBarWaitsForThePage) {
    const QColor normal(79, 79, 79), selected(27, 37, 45);
    // Allows a difference of 1 in each colour part, because a blend falls between whole steps. Red
    // on its way from 27 to 79 is 47.8 at a share of 0.4 and may show as 47 or 48.
    const auto expectColor = [](const QColor &shown, const QColor &wanted) {
        EXPECT_NEAR(shown.red(), wanted.red(), 1);
        EXPECT_NEAR(shown.green(), wanted.green(), 1);
        EXPECT_NEAR(shown.blue(), wanted.blue(), 1);
    };
    // Mixes each colour part in a straight line; t = 0 gives a, t = 1 gives b.
    const auto blend = [](const QColor &a, const QColor &b, qreal t) {
        return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                                a.greenF() + (b.greenF() - a.greenF()) * t,
                                a.blueF() + (b.blueF() - a.blueF()) * t);
    };
    for (bool hotel : {true, false}) {
        SCOPED_TRACE(hotel ? "hotel" : "shopping");
        HomeChannelTabsController *channel =
            hotel ? static_cast<HomeChannelTabsController *>(
                        open<HomeHotelController>(QStringLiteral("102")))
                  : open<HomeCrazyShoppingController>(QStringLiteral("103"));
        ui::PagedMenuController *menu = channel->magicController();
        // More than one page is needed, since the swipe has to have a neighbour to move towards.
        ASSERT_TRUE(waitUntil([&] { return menu->pageCount() > 1; }));
        ui::PagedMenuBar *bar = menu->menuBar();
        // The slider may sit in another parent than the bar itself, so its rectangle is moved into
        // the bar's coordinates before it is compared with itemX(). QRectF keeps the half pixel
        // that the centre of a QRect would drop.
        const auto sliderX = [bar] {
            return QRectF(bar->slider()->geometry())
                .translated(bar->slider()->parentWidget()->mapTo(bar, QPoint(0, 0)))
                .center()
                .x();
        };
        const auto itemX = [bar](int i) { return QRectF(bar->itemAt(i)->geometry()).center().x(); };
        EXPECT_NEAR(sliderX(), itemX(0), 1);

        ui::ScrollView *pages = menu->contentScrollView();
        const qreal width = pages->width();
        // The drag stays open until endDragging(), which lets the state between two pages be read
        // at leisure.
        pages->beginDragging(QPointF(300, 300));
        pages->dragTo(QPointF(300 - width * 0.4, 300));
        // The share of the way that the bar is expected to show. With 0 the formulas below give
        // the resting state, so the same checks serve the bar that follows and the one that waits.
        const qreal shown = hotel ? 0.4 : 0;
        // With item centres at 60 and 180, for example, the hotel slider would stand at 60 + 120 *
        // 0.4 = 108 and the shopping slider at 60.
        EXPECT_NEAR(sliderX(), itemX(0) + (itemX(1) - itemX(0)) * shown, 1);
        expectColor(bar->itemAt(0)->currentTitleColor(), blend(selected, normal, shown));
        expectColor(bar->itemAt(1)->currentTitleColor(), blend(normal, selected, shown));
        // Even the bar that follows the finger does not change its selection before the page has
        // changed.
        EXPECT_EQ(bar->selectedIndex(), 0);

        // Let go at 0.4 of the width, short of half a page, so the pages slide back to the first
        // one and the bar has to return with them.
        pages->endDragging(QPointF());
        ASSERT_TRUE(waitForAnimations());
        EXPECT_EQ(menu->currentPage(), 0);
        EXPECT_NEAR(sliderX(), itemX(0), 1);
        expectColor(bar->itemAt(0)->currentTitleColor(), selected);
        expectColor(bar->itemAt(1)->currentTitleColor(), normal);
        nav->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(ChannelTabsTest, ChannelWithoutNumericIdAsksForPidZeroAndFailureLeavesMenuEmpty) {
    failPath(kCategories, QStringLiteral("没有分类"));
    // An id that is not a number does not stop the request; it goes out with pid 0.
    auto *hotel = open<HomeHotelController>(QStringLiteral("abc"));
    ASSERT_TRUE(waitUntil([&] { return hudText(hotel->view()) == u"没有分类"; }));
    EXPECT_EQ(sent(kCategories, "pid"), QStringList{"0"});
    EXPECT_EQ(hotel->magicController()->pageCount(), 0);
}

TEST_F(ChannelTabsTest, SearchFieldPresentsTheGlobalSearchWithoutTakingTheKeyboard) {
    auto *shop = open<HomeCrazyShoppingController>(QStringLiteral("103"));
    ASSERT_TRUE(waitUntil([&] { return shop->magicController()->pageCount() > 0; }));
    EXPECT_EQ(shop->vSearch()->placeholder(), QStringLiteral("搜索美食/酒店/景点等"));
    // The second round shows that the field still answers a tap after the search has been opened
    // and closed once.
    for (int round = 0; round < 2; ++round) {
        tap(shop->vSearch()->tfSearch());
        ASSERT_TRUE(waitUntil([&] { return shop->presentedViewController(); })) << round;
        // The field acts as a button here: had it kept the focus, typing would go into the
        // channel's field and not into the search.
        EXPECT_FALSE(shop->vSearch()->tfSearch()->hasFocus());
        auto *stack = qobject_cast<ui::NavigationController *>(shop->presentedViewController());
        ASSERT_TRUE(stack);
        EXPECT_TRUE(qobject_cast<CommonSearchVC *>(stack->topViewController()));
        shop->dismissViewController(false);
        // The next round's tap has to find the channel uncovered, so the search must be gone
        // first.
        ASSERT_TRUE(waitUntil([&] { return !shop->presentedViewController(); }));
    }
    EXPECT_EQ(service.requests(kCategories).size(), 1);
}

TEST_F(ChannelTabsTest, HotelRowShowsTheDayAndItsButtonsOpenNothing) {
    // Pushed without the channel around it, so the test itself supplies the category and the seat
    // that a tab would hand over.
    auto *page = new HomeHotelConController;
    InformCategoryDM sub = category(QStringLiteral("111"));
    sub.seat_id = QStringLiteral("1");
    page->setCategoryDM(sub);
    push(page);
    ASSERT_TRUE(waitUntil([&] { return page->listDM().has_value(); }));
    EXPECT_EQ(sent(kList, "seat_id"), QStringList{"1"});
    EXPECT_EQ(sent(kList, "cate_id"), QStringList{"111"});
    EXPECT_FALSE(page->tableView()->refreshHeader()->isRefreshing());
    waitForAnimations(); // the ended refresh slides the rows back up
    page->tableView()->layoutIfNeeded();
    auto *cell = qobject_cast<HotelCell *>(page->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    // Refers into the page's own list, so it holds as long as no refresh replaces that list; none
    // is started below.
    const InformListDM &item = page->listDM()->list.first();
    EXPECT_EQ(cell->timeBtn()->title(), item.create_time.left(10));
    EXPECT_EQ(cell->collectBtn()->title(), item.collect_num);
    EXPECT_EQ(cell->lookBtn()->title(), item.read_num);
    EXPECT_EQ(cell->contentLabel()->text(), item.remark);
    EXPECT_EQ(cell->iconImg()->geometry(), QRect(15, 20, 120, 100));

    // The buttons take their taps without passing them to the row. The tap on the text further
    // down opens the details, which shows that the row itself does react.
    for (ui::Button *button : {cell->timeBtn(), cell->collectBtn(), cell->lookBtn()})
        tap(button);
    pump(100);
    EXPECT_EQ(top(), page);
    tap(cell->contentLabel());
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ExhRegDetailsController *>(top()); }));
}

// Needs no fixture, as dayText() is static and works on the string alone.
TEST(ChannelItemCell, DayTextKeepsOnlyTheDay) {
    // The last and the first second of a day are both covered, so a shift between time zones would
    // move one of them to another date.
    const struct {
        const char *createTime, *day;
    } cases[] = {
        {"2024-09-20 23:59:59", "2024-09-20"},
        {"2024-01-05 00:00:00", "2024-01-05"},
        {"2024-10-02", "2024-10-02"}, // not in the pattern: shown as it came
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChannelItemCell::dayText(QString::fromUtf8(c.createTime)),
                  QString::fromUtf8(c.day))
            << c.createTime;
}

// A page taken back for another category lists that one's rows, even when the earlier
// category's answer comes last.
TEST_F(ChannelTabsTest, ReusedPageShowsOnlyItsNewCategory) {
    // Category 121 gets a single row with the id 121 after a delay of 400; other categories return
    // nullopt and so keep the service's usual answer. That makes the first request's answer arrive
    // after the second's.
    service.setOverride(kList,
                        [](const sample::RecordedRequest &r) -> std::optional<sample::Answer> {
                            if (r.field("cate_id") == u"121")
                                return answer(rows(121, 1, 1), 0, 400);
                            return std::nullopt;
                        });
    for (bool shopping : {false, true}) {
        SCOPED_TRACE(shopping);
        HomeChannelListPage *page =
            shopping ? static_cast<HomeChannelListPage *>(new HomeCrazyColController)
                     : new HomeHotelConController;
        InformCategoryDM first = category(QStringLiteral("121"));
        first.seat_id = QStringLiteral("1");
        page->setCategoryDM(first);
        push(page);
        InformCategoryDM second = category(QStringLiteral("122"));
        second.seat_id = QStringLiteral("x");
        // Changed while the answer for 121 is still on its way, which is the situation under test.
        page->setCategoryDM(second);
        ASSERT_TRUE(waitUntil([&] { return page->listDM().has_value(); }));
        // Outlasts the delay of 400. Without this pause the rows would be checked before the late
        // answer could replace them, and the test would pass either way.
        pump(600);
        // Checked again, since the late answer could also have emptied the list after the wait.
        ASSERT_TRUE(page->listDM());
        for (const InformListDM &row : page->listDM()->list)
            EXPECT_NE(row.id, u"121");
        EXPECT_EQ(sent(kList, "seat_id").last(), "0"); // not a number
        // The shopping page has no refresh header, so asking it for its state would go through a
        // null pointer.
        if (!shopping) {
            EXPECT_FALSE(page->tableView()->refreshHeader()->isRefreshing());
        }
        nav->popViewController(false);
        waitForAnimations();
        service.clearRequests();
    }
}

TEST_F(ChannelTabsTest, HotelPullAsksAgainAndReplacesRows) {
    auto *page = new HomeHotelConController;
    InformCategoryDM sub = category(QStringLiteral("112"));
    sub.seat_id = QStringLiteral("1");
    page->setCategoryDM(sub);
    push(page);
    ASSERT_TRUE(waitUntil([&] { return page->listDM().has_value(); }));
    // Set after the first load, so that the pull brings a list that can be told from the first by
    // its 20 rows.
    service.setOverride(kList, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(answer(rows(1, 20, 30)));
    });
    page->tableView()->refreshHeader()->beginRefreshing();
    // Rows added to the ones already there would overshoot 20, so reaching exactly 20 shows that
    // they were replaced.
    ASSERT_TRUE(waitUntil([&] { return page->listDM()->list.size() == 20; }));
    EXPECT_EQ(sent(kList, "start_page"), (QStringList{"0", "0"}));
    // The answer speaks of 30 rows and 20 are held, yet no footer appears: this page does not load
    // further pages.
    EXPECT_FALSE(page->tableView()->loadMoreFooter());
}

TEST_F(ChannelTabsTest, ShoppingRowLaysOutPictureOverPanel) {
    auto *page = new HomeCrazyColController;
    InformCategoryDM sub = category(QStringLiteral("121"));
    sub.seat_id = QStringLiteral("1");
    page->setCategoryDM(sub);
    push(page);
    ASSERT_TRUE(waitUntil([&] { return page->listDM().has_value(); }));
    EXPECT_FALSE(page->tableView()->refreshHeader());
    page->tableView()->layoutIfNeeded();
    auto *cell = qobject_cast<ShoppingCell *>(page->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->height(), 269);
    // Margins of 15 on a width of 375 leave 345. The picture ends at 20 + 175 = 195, which is
    // where the panel begins, so there is no gap between them.
    EXPECT_EQ(cell->bgImg()->geometry(), QRect(15, 20, 345, 175));
    EXPECT_EQ(cell->bgView()->geometry(), QRect(15, 195, 345, 79));
    EXPECT_EQ(cell->titleLabel()->geometry().left(), 30);
    EXPECT_EQ(cell->timeBtn()->geometry().left(), 30);
}

} // namespace
