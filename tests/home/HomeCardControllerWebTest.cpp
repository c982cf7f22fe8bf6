/*
 * Runs the card list and the card web page against a sample service and checks both the requests
 * sent and what the screens show. In the list tests, open() pushes a list for one category,
 * settled() waits until the service has recorded a given number of requests and the refresh header
 * has stopped, and rowNames() reads the rows. Tests change the service's answers with overrides,
 * which have to be in place before the request they are meant for.
 */
#include "card/CardDetailController.h"
#include "home/HomeCarWebViewController.h"
#include "home/HomeCardController.h"
#include "home/HomeCardOptionCell.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/web/WebView.h"
#include "support/UiServiceScreenTest.h"

#include <QFileInfo>

using namespace testsupport;

namespace {

const QString kCardsPath = QStringLiteral("information/expense-api/index");

InformCategoryDM category(const QString &id) {
    InformCategoryDM dm;
    dm.id = id;
    return dm;
}

class HomeCardControllerTest : public ServiceScreenTest {
protected:
    // A card list pushed with its category set first: one request then, one when its view is built.
    HomeCardController *open(const QString &categoryId) {
        auto *screen = new HomeCardController;
        screen->setCategoryCardDM(category(categoryId));
        push(screen);
        screen->view()->layoutIfNeeded();
        return screen;
    }
    // The count runs from the start of the test: 2 after open(), 3 after one pull, 4 after the
    // next. It has to match exactly, so an extra request makes the wait fail. The header is
    // checked too, since a request is recorded before its reply has reached the list.
    bool settled(HomeCardController *screen, int requests) {
        return waitUntil([&] {
                   return service.requests(kCardsPath).size() == requests &&
                          !screen->tableView()->refreshHeader()->isRefreshing();
               }) &&
               waitForAnimations();
    }
    static QStringList rowNames(HomeCardController *screen) {
        QStringList names;
        ui::TableView *table = screen->tableView();
        for (int i = 0; i < table->numberOfRows(0); ++i) {
            auto *cell =
                qobject_cast<HomeCardOptionCell *>(table->cellForRow(ui::IndexPath::forRow(i, 0)));
            // A row of another cell type gives a null text and keeps its place, so the result
            // still has one entry per row.
            names.append(cell ? cell->titleLabel()->text() : QString());
        }
        return names;
    }
};

TEST_F(HomeCardControllerTest, ListsTheFirstPageOfTheCategoryFromBothRequests) {
    HomeCardController *screen = open(QStringLiteral("501"));
    ASSERT_TRUE(settled(screen, 2));
    for (const sample::RecordedRequest &sent : service.requests(kCardsPath)) {
        EXPECT_EQ(sent.field(QStringLiteral("cate_id")), QStringLiteral("501"));
        EXPECT_EQ(sent.field(QStringLiteral("is_top")), QStringLiteral("1"));
        EXPECT_EQ(sent.field(QStringLiteral("is_over")), QStringLiteral("0"));
        EXPECT_EQ(sent.field(QStringLiteral("start_page")), QStringLiteral("0"));
        EXPECT_EQ(sent.field(QStringLiteral("pages")), QStringLiteral("20"));
    }
    EXPECT_TRUE(screen->title().isEmpty());
    EXPECT_TRUE(screen->tableView()->refreshHeader()->isLastUpdatedTimeHidden());
    EXPECT_EQ(rowNames(screen),
              QStringList({QStringLiteral("本帮菜套餐八折"), QStringLiteral("小笼包立减十元")}));
    EXPECT_EQ(screen->tableView()->rectForRow(ui::IndexPath::forRow(0, 0)).height(), 105);
    EXPECT_EQ(screen->tableView()->cellForRow(ui::IndexPath::forRow(0, 0))->selectionStyle(),
              ui::TableViewCell::SelectionStyle::None);
    EXPECT_EQ(screen->tableView()->refreshHeader()->title(ui::RefreshHeader::State::Idle),
              QStringLiteral("下拉可以刷新"));
    // Only the picture's existence is checked, not its pixels.
    const QString shot = renderToPng(window.get(), QStringLiteral("home-card-list-zh"));
    EXPECT_TRUE(QFileInfo::exists(shot));
}

TEST_F(HomeCardControllerTest, AnEmptyCategoryShowsNoRowsAndEndsTheRefresh) {
    HomeCardController *screen = open(QStringLiteral("599"));
    // The end of the refresh is checked in here: settled() stays false while the header is
    // refreshing.
    ASSERT_TRUE(settled(screen, 2));
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
}

TEST_F(HomeCardControllerTest, AFailedPullKeepsTheRowsAndTheNextPullReplacesThem) {
    HomeCardController *screen = open(QStringLiteral("501"));
    ASSERT_TRUE(settled(screen, 2));

    failPath(kCardsPath, QStringLiteral("服务繁忙"));
    screen->tableView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(settled(screen, 3));
    EXPECT_EQ(hudText(screen->view()), QStringLiteral("服务繁忙"));
    EXPECT_EQ(rowNames(screen).size(), 2);

    // Drops the failing answer but not the recorded requests, which is why the next wait expects
    // 4.
    service.clearOverrides();
    // One card against the two already listed: the names checked below would be three if the reply
    // were appended instead of replacing them.
    service.setOverride(kCardsPath, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(sample::Answer{
            200,
            R"({"errcode":0,"errmsg":"","data":{"total_pages":5,"list":[{"id":"77","name":"新卡"}]}})"});
    });
    screen->tableView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(settled(screen, 4));
    // Only the first page, whatever total_pages says.
    EXPECT_EQ(rowNames(screen), QStringList({QStringLiteral("新卡")}));
    EXPECT_EQ(screen->tableView()->loadMoreFooter(), nullptr);
}

TEST_F(HomeCardControllerTest, ATappedCardOpensItsDetailInBrowsingMode) {
    HomeCardController *screen = open(QStringLiteral("504"));
    ASSERT_TRUE(settled(screen, 2));
    ASSERT_EQ(screen->tableView()->numberOfRows(0), 2);
    tap(screen->tableView()->cellForRow(ui::IndexPath::forRow(1, 0)));
    waitForAnimations();
    auto *detail = qobject_cast<CardDetailController *>(nav->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->expendType(), 10);
    EXPECT_EQ(detail->expendDM().id, QStringLiteral("17"));
}

TEST_F(HomeCardControllerTest, AScreenClosedBeforeItsRepliesIsNotTouchedByThem) {
    // Set before open(), because the first request leaves as soon as the category is set.
    service.setOverride(kCardsPath, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(
            sample::Answer{200, R"({"errcode":0,"errmsg":"","data":{"list":[{"id":"1"}]}})",
                           "application/json", 300});
    });
    // A QPointer turns null by itself when its object is destroyed, so the check below proves the
    // popped screen is gone, not just hidden.
    QPointer<HomeCardController> screen = open(QStringLiteral("501"));
    nav->popViewController(false);
    waitForAnimations();
    releasePending();
    EXPECT_TRUE(screen.isNull());
    ASSERT_TRUE(waitUntil([&] { return service.requests(kCardsPath).size() == 2; }));
    // Nothing is checked afterwards: the event loop keeps running so that late replies can arrive,
    // and the test passes if they cause no crash.
    pump(500);
}

TEST_F(HomeCardControllerTest, TheWebPageLoadsTheItemsWebAddressOnly) {
    auto *page = new HomeCarWebViewController;
    InformCategoryDM item;
    item.url = baseUrl() + QStringLiteral("/pages/zh/card/1.html");
    page->setBannerDM(item); // before the view: only stored
    EXPECT_EQ(page->webView(), nullptr);
    push(page);
    ASSERT_NE(page->webView(), nullptr);
    EXPECT_TRUE(page->title().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return page->webView()->url() == QUrl(item.url); }));

    struct Case {
        const char *url;
        bool loads;
    } const cases[] = {
        {"/pages/zh/card/2.html", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
    };
    for (const Case &c : cases) {
        // The rows share one page, so a refused address has to leave the page of the row before
        // it: after the first row, that is 2.html.
        const QUrl before = page->webView()->url();
        // Paths get the service's address in front. For the empty row c.url[0] is the terminating
        // zero, so the url stays empty and is passed on as it is.
        const QString url =
            c.url[0] == '/' ? baseUrl() + QString::fromLatin1(c.url) : QString::fromLatin1(c.url);
        item.url = url;
        // With the view built, setting the item loads at once; the first call above only stored it
        // and the load came with the view.
        page->setBannerDM(item);
        if (c.loads)
            EXPECT_TRUE(waitUntil([&] { return page->webView()->url() == QUrl(url); })) << c.url;
        else
            EXPECT_EQ(page->webView()->url(), before) << c.url;
    }
}

} // namespace
