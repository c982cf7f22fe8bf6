/*
 * Drives the collection screen and its list pages through a navigation stack against the sample
 * service, checking both what the pages show and which requests the service received. Each test
 * signs in first, saves the items it needs, then pushes a screen. The outer paged menu has three
 * tabs; its first page is a container whose inner menu is built from the category reply, and the
 * inner pages then load their own lists. Replies arrive asynchronously, so state is read after
 * waitUntil, and checks that no further request was sent come after a short pump.
 */
#include "MoreCollectionTest.h"

#include "exhibition/ExhListDetailsController.h"
#include "exhibition/ExhRegDetailsController.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Label.h"
#include "profile/favourites/MoreArticleColConVC.h"
#include "profile/favourites/MoreArticleCollectionController.h"
#include "profile/favourites/MoreCollectionController.h"
#include "profile/favourites/MoreExhColConVC.h"
#include "profile/favourites/MoreExhCollectionController.h"
#include "profile/favourites/MoreHallColConVC.h"
#include "profile/favourites/MoreTranCollectionController.h"

#include <QJsonArray>

using namespace testsupport;

namespace {

// The category reply decides which inner pages exist; the list reply fills the rows of one page.
const QString kCategories = QStringLiteral("information/information-category-api/index");
const QString kList = QStringLiteral("information/information-api/index");

class MoreCollectionControllerTest : public MoreCollectionTest {
protected:
    // Returns once the exhibition container exists and has stopped loading, so callers can read
    // its inner menu straight away. A timeout is reported but does not end the test, because a
    // function that returns a value cannot use the fatal ASSERT macros.
    MoreCollectionController *open() {
        auto *screen = push(new MoreCollectionController);
        EXPECT_TRUE(
            waitUntil([&] { return exhibitions(screen) && !exhibitions(screen)->isLoading(); }));
        return screen;
    }
    // Null when page 0 is not an exhibition container, which is why open() tests the pointer
    // before it asks for isLoading().
    static MoreExhCollectionController *exhibitions(MoreCollectionController *screen) {
        return qobject_cast<MoreExhCollectionController *>(screen->magicController()->pageAt(0));
    }
    // The cast yields null for a page of another class, so the tests use this both to fetch a page
    // and to check which class the menu placed at an index.
    template <class Page> static Page *page(ui::PagedMenuController *menu, int index) {
        return qobject_cast<Page *>(menu->pageAt(index));
    }
    // The loaded page's rows, once its header has ended.
    static int rowsOf(MoreColListPage *page) {
        // No real row count equals -1, so a wait for zero rows cannot succeed while the first load
        // is still running.
        if (!page || page->recentView()->refreshHeader()->isRefreshing())
            return -1;
        return page->recentView()->numberOfRows(0);
    }
    // Reduces each category request to "seat_id/is_app" in the order received. An empty is_app
    // leaves nothing after the slash: "4/" is slot 4 without it, "1/1" is slot 1 with it set to 1.
    QStringList categoryRequests() const {
        QStringList seats;
        for (const sample::RecordedRequest &r : service.requests(kCategories))
            seats << r.field(QStringLiteral("seat_id")) + u'/' + r.field(QStringLiteral("is_app"));
        return seats;
    }
};

TEST_F(MoreCollectionControllerTest, OpensOnExhibitionsWithTranslationsPreloaded) {
    signIn();
    // The one saved item belongs to the translation list, so a single row there shows that the
    // page has loaded.
    save({QStringLiteral("6001")});
    MoreCollectionController *screen = open();
    ui::PagedMenuController *menu = screen->magicController();
    EXPECT_TRUE(nav->isNavigationBarHidden());
    ASSERT_EQ(menu->pageCount(), 3);
    ui::PagedMenuBar *bar = menu->menuBar();
    const QStringList titles{QStringLiteral("展会展馆"), QStringLiteral("翻译聘请"),
                             QStringLiteral("文章内容")};
    EXPECT_EQ(bar->height(), 70);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar->itemAt(i)->title(), titles.at(i));
        // A third of the bar need not be a whole number of pixels, hence the tolerance of 1.
        EXPECT_NEAR(bar->itemFrame(i).width(), bar->width() / 3.0, 1) << i;
    }
    EXPECT_TRUE(bar->itemAt(0)->isSelected());
    // Selection may change only the weight of the title: equal point sizes here, a heavier font
    // for the selected item below.
    EXPECT_EQ(bar->itemAt(0)->currentTitleFont().pointSizeF(),
              bar->itemAt(1)->currentTitleFont().pointSizeF());
    EXPECT_GT(bar->itemAt(0)->currentTitleFont().weight(),
              bar->itemAt(1)->currentTitleFont().weight());
    EXPECT_EQ(bar->slider()->size(), QSize(22, 4));

    // Exhibitions and, preloaded, translations: the slot-1 categories wait for their tab.
    auto *translations = page<MoreTranCollectionController>(menu, 1);
    ASSERT_TRUE(translations);
    // The first tab is still selected at this point, so rows on page 1 can only come from
    // preloading.
    ASSERT_TRUE(waitUntil([&] { return rowsOf(translations) == 1; }));
    EXPECT_EQ(categoryRequests(), QStringList{"4/"});
    const QStringList seats = sent(kList, "seat_id");
    // With exactly one match, indexOf cannot return -1, and the position in seats is also the
    // position in the list of recorded requests.
    ASSERT_EQ(seats.count("6"), 1);
    const sample::RecordedRequest hires = service.requests(kList).at(seats.indexOf("6"));
    EXPECT_EQ(hires.field(QStringLiteral("cate_id")), QString());
    EXPECT_EQ(hires.field(QStringLiteral("collect")), "1");

    menu->switchToPage(2, false);
    ASSERT_TRUE(waitUntil([&] { return categoryRequests().size() == 2; }));
    EXPECT_EQ(categoryRequests().last(), "1/1");
    auto *articles = page<MoreArticleCollectionController>(menu, 2);
    ASSERT_TRUE(articles);
    ASSERT_TRUE(waitUntil([&] { return !articles->isLoading(); }));
    // Text-width items in the slot's order, named as the service names them.
    ui::PagedMenuBar *inner = articles->magicController()->menuBar();
    // Stops the test before the first item is read if the slot's categories did not arrive.
    ASSERT_GT(inner->count(), 3);
    EXPECT_EQ(inner->itemAt(0)->title(), articles->cardDM().first().name);
    EXPECT_LT(inner->itemFrame(0).width(), inner->width() / 3.0);

    // Back on the first tab: the same container, no second slot-4 request.
    menu->switchToPage(0, false);
    // Leaves time for an unwanted repeat request to be recorded before the exact list is compared.
    pump(100);
    EXPECT_EQ(categoryRequests(), (QStringList{"4/", "1/1"}));

    // A screen pushed over it gets the bar back; coming back hides it again.
    push(new BaseViewController);
    EXPECT_FALSE(nav->isNavigationBarHidden());
    nav->popViewController(false);
    waitForAnimations();
    EXPECT_TRUE(nav->isNavigationBarHidden());

    tap(screen->returnBtn());
    waitForAnimations();
    // Only the controller beneath the collection screen is left, and it has its bar again.
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(MoreCollectionControllerTest, SecondExhibitionCategoryIsListedAsVenues) {
    signIn();
    // Two fairs and one venue. The order matters: 4002 is saved after 4001, so it is the newer
    // fair and comes first in the list.
    save({QStringLiteral("4001"), QStringLiteral("4002"), QStringLiteral("4201")});
    MoreCollectionController *screen = open();
    MoreExhCollectionController *container = exhibitions(screen);
    ui::PagedMenuController *inner = container->magicController();
    ASSERT_EQ(inner->pageCount(), 3);
    auto *fairs = page<MoreExhColConVC>(inner, 0);
    // The page class follows the position in the menu: index 1 gets the venue page, the indexes
    // around it do not.
    auto *venues = page<MoreHallColConVC>(inner, 1);
    ASSERT_TRUE(fairs && venues);
    EXPECT_EQ(fairs->categoryDM().id, "401");
    EXPECT_EQ(venues->categoryDM().id, "402");
    // Both lists must have ended before requests are counted, otherwise the venue page's second
    // request could still be outstanding.
    ASSERT_TRUE(waitUntil([&] { return rowsOf(fairs) == 2 && rowsOf(venues) == 1; }));
    // The venue page asks twice on its first load, the exhibition page once.
    EXPECT_EQ(sent(kList, "cate_id").count("402"), 2);
    EXPECT_EQ(sent(kList, "cate_id").count("401"), 1);

    // An exhibition opens the article detail.
    fairs->view()->layoutIfNeeded();
    tap(fairs->recentView()->cellForRow({0, 0}));
    waitForAnimations();
    auto *detail = qobject_cast<ExhRegDetailsController *>(nav->topViewController());
    ASSERT_TRUE(detail);
    // Row 0 is the item saved last, 4002 rather than 4001.
    EXPECT_EQ(detail->listDM().id, "4002");
    EXPECT_EQ(detail->listDM().seat_id, "4");
    nav->popViewController(false);
    waitForAnimations();

    inner->switchToPage(1, false);
    venues->view()->layoutIfNeeded();
    tap(venues->recentView()->cellForRow({0, 0}));
    waitForAnimations();
    auto *venue = qobject_cast<ExhListDetailsController *>(nav->topViewController());
    ASSERT_TRUE(venue);
    EXPECT_EQ(venue->listDM().id, "4201");
}

// The inner menu gets one page and one bar item for each category in the reply, whether or not the
// category has a name. Position 1 alone makes a venue page, so a reply with a single category has
// none.
TEST_F(MoreCollectionControllerTest, CategoryRepliesShapeTheInnerMenu) {
    signIn();
    struct Case {
        const char *name;
        QJsonArray list;
        int pages;
        // Whether index 1 is expected to hold a venue page.
        bool venuePage;
    };
    const QJsonObject a{{"id", "401"}, {"name", "Fairs"}, {"seat_id", "4"}};
    const QJsonObject b{{"id", "403"}, {"name", "Rules"}, {"seat_id", "4"}};
    // The missing name is the point of this entry: it must keep its place between the other two
    // and show an empty title instead of being dropped.
    const QJsonObject unnamed{{"id", "402"}, {"seat_id", "4"}};
    const Case cases[] = {
        {"one category", QJsonArray{a}, 1, false},
        {"none", QJsonArray{}, 0, false},
        {"second without a name", QJsonArray{a, unnamed, b}, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonArray list = c.list;
        // Set before open(), because opening the screen is what sends the category request. The
        // handler captures its own copy of the list, so it does not depend on the loop variable.
        service.setOverride(kCategories, [list](const sample::RecordedRequest &) {
            return std::optional(answer(QJsonObject{{"total_pages", list.size()}, {"list", list}}));
        });
        MoreCollectionController *screen = open();
        ui::PagedMenuController *inner = exhibitions(screen)->magicController();
        EXPECT_EQ(inner->pageCount(), c.pages);
        EXPECT_EQ(inner->menuBar()->count(), c.pages);
        EXPECT_EQ(page<MoreHallColConVC>(inner, 1) != nullptr, c.venuePage);
        if (c.venuePage) {
            EXPECT_EQ(inner->menuBar()->itemAt(1)->title(), QString());
            EXPECT_EQ(page<MoreHallColConVC>(inner, 1)->categoryDM().id, "402");
        }
        // Removes this pass's screen so that the next one opens on the same stack.
        nav->popViewController(false);
        waitForAnimations();
        releasePending();
    }
}

TEST_F(MoreCollectionControllerTest, AFailedCategoryRequestToastsAndLeavesTheMenuEmpty) {
    signIn();
    // The 1 stands where a successful answer has 0, and the text is the message the container must
    // show.
    service.setOverride(kCategories, [](const sample::RecordedRequest &) {
        return std::optional(answer(QJsonValue(), 1, QStringLiteral("分类加载失败")));
    });
    // open() returns here too, since a failed request also ends the loading state.
    MoreCollectionController *screen = open();
    MoreExhCollectionController *container = exhibitions(screen);
    EXPECT_EQ(hudText(container->view()), QStringLiteral("分类加载失败"));
    EXPECT_EQ(container->magicController()->pageCount(), 0);
    // The pump would let an automatic retry show up; the count must stay at one.
    pump(200);
    EXPECT_EQ(service.requests(kCategories).size(), 1);
}

// Hands a page a second category while the first one's reply is still on its way. The late reply
// carries item 4001 and the second category holds 4301, so the id in the list tells which reply
// won.
TEST_F(MoreCollectionControllerTest, AReusedPageShowsOnlyItsNewCategory) {
    signIn();
    save({QStringLiteral("4001"), QStringLiteral("4301")});
    auto *fairs = new MoreExhColConVC;
    InformCategoryDM first;
    first.id = QStringLiteral("401");
    fairs->setCategoryDM(first);
    // The first category's reply comes late, after the page was handed another one.
    service.setOverride(
        kList, [](const sample::RecordedRequest &r) -> std::optional<sample::Answer> {
            // Returning nullopt leaves the request to the sample service's own data, so only
            // category 401 is delayed.
            if (r.field(QStringLiteral("cate_id")) != u"401")
                return std::nullopt;
            const QJsonObject late{{"id", "4001"}, {"title", "late"}, {"seat_id", "4"}};
            return answer(QJsonObject{{"total_pages", 1}, {"list", QJsonArray{late}}}, 0, "ok",
                          500);
        });
    push(fairs);
    InformCategoryDM rules;
    rules.id = QStringLiteral("403");
    fairs->setCategoryDM(rules);
    ASSERT_TRUE(waitUntil([&] { return fairs->listDM().has_value(); }));
    // Longer than the 500 ms delay of the first reply. Without this wait the checks would pass
    // before that reply had a chance to overwrite the list.
    pump(800);
    ASSERT_EQ(fairs->listDM()->list.size(), 1);
    EXPECT_EQ(fairs->listDM()->list.first().id, "4301");
    EXPECT_EQ(sent(kList, "cate_id"), (QStringList{"401", "403"}));
    // The dropped reply must not leave the header refreshing.
    EXPECT_FALSE(fairs->recentView()->refreshHeader()->isRefreshing());

    // The same category again asks for nothing.
    fairs->setCategoryDM(rules);
    pump(50);
    EXPECT_EQ(service.requests(kList).size(), 2);
}

TEST_F(MoreCollectionControllerTest, ListPagesAskForTheFirstPageOfTheirSlot) {
    signIn();
    struct Case {
        const char *name;
        // A factory rather than a page, so that each page is created in its own pass, after the
        // recorded requests have been cleared.
        std::function<MoreColListPage *()> make;
        const char *seat;
        const char *cateId; // null: not sent
        double rowHeight;
    };
    // Generic so that it accepts the different page classes; each result then converts to the
    // common MoreColListPage pointer.
    const auto withCategory = [](auto *page, const char *id) {
        InformCategoryDM category;
        category.id = QString::fromLatin1(id);
        page->setCategoryDM(category);
        return page;
    };
    const Case cases[] = {
        {"exhibitions", [&] { return withCategory(new MoreExhColConVC, "401"); }, "4", "401", 135},
        {"venues", [&] { return withCategory(new MoreHallColConVC, "402"); }, "4", "402", 135},
        {"articles", [&] { return withCategory(new MoreArticleColConVC, "101"); }, "1", "101", 120},
        {"translations", [] { return new MoreTranCollectionController; }, "6", nullptr, 120},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRequests();
        MoreColListPage *page = push(c.make());
        // Nothing is saved in this test, so a finished load has zero rows, while a running one
        // reports -1.
        ASSERT_TRUE(waitUntil([&] { return rowsOf(page) == 0; }));
        // The first request is examined instead of requiring a single one, because the venue page
        // asks twice.
        const sample::RecordedRequest request = service.requests(kList).first();
        EXPECT_EQ(request.field(QStringLiteral("seat_id")), c.seat);
        EXPECT_EQ(request.field(QStringLiteral("collect")), "1");
        EXPECT_EQ(request.field(QStringLiteral("start_page")), "0");
        EXPECT_EQ(request.field(QStringLiteral("pages")), "20");
        EXPECT_EQ(request.field(QStringLiteral("cate_id")),
                  c.cateId ? QString::fromLatin1(c.cateId) : QString());
        EXPECT_EQ(request.field(QStringLiteral("key_word")), QString());
        // The height is asked of the page directly, so it can be checked although the list has no
        // rows.
        EXPECT_EQ(page->heightForRow(page->recentView(), {0, 0}), c.rowHeight);
        nav->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(MoreCollectionControllerTest, TranslationRowsOpenNothing) {
    signIn();
    save({QStringLiteral("6001"), QStringLiteral("6002")});
    auto *page = push(new MoreTranCollectionController);
    ASSERT_TRUE(waitUntil([&] { return rowsOf(page) == 2; }));
    page->view()->layoutIfNeeded();
    tap(page->recentView()->cellForRow({0, 0}));
    waitForAnimations();
    // The page itself is still on top, so the tap pushed nothing.
    EXPECT_EQ(nav->topViewController(), page);
    EXPECT_EQ(page->navigationItem()->title(), QStringLiteral("我的收藏"));
}

} // namespace
