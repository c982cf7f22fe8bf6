/*
 * Drives the special-zone list screen through taps, scrolls and pulls, and checks both the rows it
 * shows and the requests it sends. The opening test pushes the screen itself; the others start
 * from openZone(), and those that need a category go through pick(). The service records requests
 * from the start of a test, so the expected field lists begin with the unfiltered request that
 * opening the screen sends. Overrides replace the sample answers for one path, which is how
 * failing and late pages are made.
 */
#include "SpecialZoneTest.h"
#include "app/shell/OutsidePage.h"

#include "BuildSettings.h"
#include "home/HomeServeTypeCell.h"
#include "home/HomeServeTypeView.h"
#include "home/HomeSpecialController.h"
#include "home/HomeSpecialDetailsController.h"
#include "home/SpecialCell.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/scrolling/LoadMoreFooter.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/UrlOpenerRecorder.h"

using namespace testsupport;

namespace {

const QString kList = QStringLiteral("information/information-api/index");
const QString kCategories = QStringLiteral("information/information-category-api/index");

class HomeSpecialControllerTest : public SpecialZoneTest {
protected:
    // The screen as the home row opens it, once its categories and first rows have arrived.
    HomeSpecialController *openZone() {
        // A fatal gtest assertion returns without a value, which a function with a result cannot
        // do, so the wait below is an EXPECT one and the zone is returned even when it times out.
        auto *zone = push(new HomeSpecialController);
        // Loaded, and the loading HUD, which takes the touches until it has faded, gone.
        EXPECT_WAIT([&] {
            // Only HUDs lying directly on the screen's view count. none_of is true for an empty
            // list, so the wait ends whether the HUD was hidden or deleted.
            const auto huds = zone->view()->findChildren<ui::Hud *>(Qt::FindDirectChildrenOnly);
            // hasServeTypeView() comes first so that the short-circuit reaches vServeType() only
            // once the screen reports an overlay.
            return zone->hasServeTypeView() && zone->vServeType()->isVisible() &&
                   !zone->listData().isEmpty() &&
                   std::none_of(huds.begin(), huds.end(),
                                [](ui::Hud *h) { return h->isVisible(); });
        });
        return zone;
    }
    // Chooses a category by its visible name. The ASSERT inside leaves only this helper: the
    // calling test goes on, with the failure recorded.
    void pick(HomeSpecialController *zone, const QString &name) {
        // A pick closes the overlay, so a second pick in the same test has to open it again.
        if (!zone->vServeType()->isVisible())
            zone->actionService();
        // Applies pending layout now, so the cells are in place for the search and the tap without
        // a turn of the event loop.
        zone->view()->layoutIfNeeded();
        // The search is limited to the overlay's grid; the same text in a list row is not found by
        // mistake.
        QWidget *label = findByText(zone->vServeType()->vCollection(), name);
        ASSERT_TRUE(label) << name.toStdString();
        tap(ancestor<HomeServeTypeCell>(label));
    }
    // Keeps the order of the rows, so comparing the result checks order as well as content.
    static QStringList ids(const QList<InformListDM> &rows) {
        QStringList out;
        for (const InformListDM &row : rows)
            out << row.id;
        return out;
    }
    // Scrolls to the end of the list, where the load-more footer asks for the next page.
    static void scrollToEnd(ui::TableView *table) {
        // Stops one unit short of the end first, so that the next line is a real movement even
        // when the table already rests at the end, as it does after a failed page.
        table->setContentOffset(table->maximumContentOffset() - QPointF(0, 1));
        table->setContentOffset(table->maximumContentOffset());
    }
};

// Pushes the screen without openZone(), because that helper returns only after the loading HUD,
// which is checked here, has gone.
TEST_F(HomeSpecialControllerTest, OpensWithSpinnerListsAllThenOffersTheCategories) {
    auto *zone = new HomeSpecialController;
    nav->pushViewController(zone, false);
    EXPECT_EQ(hudText(zone->view()), QStringLiteral("加载中..."));
    EXPECT_EQ(zone->title(), QStringLiteral("Calvera城市服务特别专区"));
    ASSERT_TRUE(
        waitUntil([&] { return zone->hasServeTypeView() && zone->vServeType()->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return hudText(zone->view()).isNull(); }));
    // The categories, once, of slot 3; the first list request left before they arrived.
    EXPECT_EQ(sent(kCategories, "seat_id"), QStringList{"3"});
    // Null and empty QStrings compare equal, so this entry stands for a field that is absent or
    // empty. The list having one entry also shows that one request was sent.
    EXPECT_EQ(sent(kCategories, "is_app"), QStringList{QString()});
    ASSERT_TRUE(waitUntil([&] { return !zone->listData().isEmpty(); }));
    // An empty category means the first list is unfiltered.
    EXPECT_EQ(sent(kList, "cate_id"), QStringList{QString()});
    EXPECT_EQ(sent(kList, "seat_id"), QStringList{"3"});

    // The three categories fill one line; the third of a line has no separator.
    ui::CollectionView *grid = zone->vServeType()->vCollection();
    ASSERT_EQ(grid->numberOfItems(0), 3);
    for (int i = 0; i < 3; ++i) {
        auto *cell = qobject_cast<HomeServeTypeCell *>(grid->cellForItem({0, i}));
        ASSERT_TRUE(cell);
        // isHidden() reads the widget's own hide flag, whatever its parents do. Cells 0 and 1 must
        // keep their line, cell 2 must not.
        EXPECT_EQ(cell->vLineV()->isHidden(), i == 2) << i;
        EXPECT_EQ(cell->labTitle()->text(), zone->listCategory().at(i).name);
    }
    // The dark mask hides the overlay and asks for nothing.
    const auto before = service.requests(kList).size() + service.requests(kCategories).size();
    waitForAnimations();
    tap(zone->vServeType()->maskButton());
    EXPECT_FALSE(zone->vServeType()->isVisible());
    // The absence of a request cannot be waited for, so the event loop gets 50 ms in which one
    // would be recorded.
    pump(50);
    EXPECT_EQ(service.requests(kList).size() + service.requests(kCategories).size(), before);
}

// The category holds 44 rows in pages of 20, so pages 0, 1 and 2 bring 20, 20 and 4, and the
// footer goes with the last.
TEST_F(HomeSpecialControllerTest, PagesThroughACategoryAndStopsAtTotalPages) {
    auto *zone = openZone();
    pick(zone, QStringLiteral("非遗文化"));
    EXPECT_FALSE(zone->vServeType()->isVisible());
    // The count alone could be met by rows held before the pick, so the refresh must have ended
    // too.
    ASSERT_TRUE(
        waitUntil([&] { return !zone->isRefreshPending() && zone->listData().size() == 20; }));
    ui::TableView *table = zone->tableView();
    ASSERT_TRUE(table->loadMoreFooter());

    scrollToEnd(table);
    ASSERT_TRUE(waitUntil([&] { return zone->listData().size() == 40; }));
    ASSERT_TRUE(table->loadMoreFooter());
    scrollToEnd(table);
    ASSERT_TRUE(waitUntil([&] { return zone->listData().size() == 44; }));
    EXPECT_FALSE(table->loadMoreFooter()) << "44 rows of 44: nothing more to offer";
    // The first "0" is the unfiltered opening request, the second is page 0 of category 301; the
    // two load-mores follow. The category list below runs in the same order.
    EXPECT_EQ(sent(kList, "start_page"), (QStringList{"0", "0", "1", "2"}));
    EXPECT_EQ(sent(kList, "cate_id"), (QStringList{QString(), "301", "301", "301"}));
    const QStringList held = ids(zone->listData());
    // A set drops duplicates, so 44 distinct ids show that no page was added twice.
    EXPECT_EQ(QSet<QString>(held.begin(), held.end()).size(), 44);

    // A pull starts again at page 0 and replaces the rows; the next load-more asks for page 1.
    table->setContentOffset(QPointF(0, 0));
    table->refreshHeader()->beginRefreshing();
    // The table still holds 44 rows here, so a count of 20 can only come from replacing them, not
    // from appending.
    ASSERT_TRUE(waitUntil([&] { return zone->listData().size() == 20; }));
    EXPECT_EQ(sent(kList, "start_page").last(), "0");
    EXPECT_EQ(sent(kList, "cate_id").last(), "301");
    scrollToEnd(table);
    ASSERT_TRUE(waitUntil([&] { return zone->listData().size() == 40; }));
    // Without a reset of the page counter this request would ask for page 3.
    EXPECT_EQ(sent(kList, "start_page").last(), "1");
}

TEST_F(HomeSpecialControllerTest, AFailedPageKeepsRowsFooterAndPosition) {
    auto *zone = openZone();
    pick(zone, QStringLiteral("非遗文化"));
    ASSERT_TRUE(
        waitUntil([&] { return !zone->isRefreshPending() && zone->listData().size() == 20; }));
    ui::TableView *table = zone->tableView();
    // Page 1 alone fails, with code 1 and a message for the HUD; for other pages nullopt leaves
    // the answer to the sample service.
    service.setOverride(kList,
                        [](const sample::RecordedRequest &r) -> std::optional<sample::Answer> {
                            if (r.field("start_page") == u"1")
                                return answer(QJsonValue(), 1, 0, QStringLiteral("服务繁忙"));
                            return std::nullopt;
                        });
    scrollToEnd(table);
    // Taken after the scroll, so the comparison below shows that the failure does not move the
    // list.
    const QPointF offset = table->contentOffset();
    ASSERT_TRUE(waitUntil([&] { return hudText(zone->view()) == u"服务繁忙"; }));
    EXPECT_EQ(zone->listData().size(), 20);
    ASSERT_TRUE(table->loadMoreFooter());
    // Idle means the footer can be triggered again, which the retry below depends on.
    EXPECT_EQ(table->loadMoreFooter()->state(), ui::LoadMoreFooter::State::Idle);
    EXPECT_EQ(table->contentOffset(), offset);
    // The counter moves on only after a page has arrived; otherwise the retry would skip page 1
    // and lose 20 rows.
    EXPECT_EQ(zone->nextPage(), 1);

    service.clearOverrides();
    scrollToEnd(table);
    ASSERT_TRUE(waitUntil([&] { return zone->listData().size() == 40; }));
    // Page 1 appears twice, once failed and once repeated.
    EXPECT_EQ(sent(kList, "start_page"), (QStringList{"0", "0", "1", "1"}));
}

TEST_F(HomeSpecialControllerTest, SwitchingCategoryWhileAPageLoadsShowsOnlyTheNewCategory) {
    auto *zone = openZone();
    // The heritage rows come late, after the food rows asked for later.
    service.setOverride(
        kList, [](const sample::RecordedRequest &r) -> std::optional<sample::Answer> {
            if (r.field("cate_id") != u"301")
                return std::nullopt;
            QJsonObject late{{"id", "9999"}, {"title", "late"}, {"seat_id", "3"}};
            // The answer for 301 takes 800 ms and carries traces that would be seen if it were
            // applied: row 9999, and 50 pages, which would call for a footer.
            return answer(QJsonObject{{"total_pages", 50}, {"list", QJsonArray{late}}}, 0, 800);
        });
    pick(zone, QStringLiteral("非遗文化"));
    // There is no wait between the picks, so the request for 301 is still under way when 302 is
    // chosen.
    pick(zone, QStringLiteral("海派美食节"));
    ASSERT_TRUE(waitUntil([&] { return ids(zone->listData()) == QStringList{"3021"}; }));
    // The opening request, 301 and 302: the overtaken request really was sent, so its answer is
    // still to come.
    ASSERT_TRUE(waitUntil([&] { return service.requests(kList).size() == 3; }));
    // Outlasts the 800 ms delay, so the late answer has arrived before the rows are checked again.
    pump(1500);
    EXPECT_EQ(ids(zone->listData()), QStringList{"3021"});
    EXPECT_EQ(zone->tableView()->numberOfRows(0), 1);
    EXPECT_FALSE(zone->tableView()->loadMoreFooter());
    EXPECT_EQ(zone->selCategory()->id, "302");
}

TEST_F(HomeSpecialControllerTest, RowShowsTheItemAndATapOpensItsDetail) {
    auto *zone = openZone();
    pick(zone, QStringLiteral("非遗文化"));
    ASSERT_TRUE(
        waitUntil([&] { return !zone->isRefreshPending() && zone->listData().size() == 20; }));
    auto *cell = qobject_cast<SpecialCell *>(zone->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->subjectLabel()->text(), QStringLiteral("舞龙表演"));
    EXPECT_EQ(cell->timeLabel()->text(), QStringLiteral("2024-10-15"));
    EXPECT_EQ(cell->endLabel()->text(), QStringLiteral("-2024-10-19"));
    EXPECT_EQ(cell->organizerLabel()->text(), QStringLiteral("支持单位：浦东舞龙队"));
    // An item without dates or organiser leaves the time labels empty and nothing after "：".
    InformListDM bare;
    bare.title = QStringLiteral("x");
    // The cell still holds the texts of a full item, so empty labels show that they are cleared
    // and not just left unset.
    cell->setListDM(bare);
    EXPECT_EQ(cell->timeLabel()->text(), QString());
    EXPECT_EQ(cell->endLabel()->text(), QString());
    EXPECT_EQ(cell->organizerLabel()->text(), QStringLiteral("支持单位："));
    // Fills the cell from the list data again, since the bare item was put into a live cell.
    zone->tableView()->reloadData();

    tap(zone->tableView()->cellForRow({0, 1}));
    waitForAnimations();
    auto *detail = qobject_cast<HomeSpecialDetailsController *>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->listDM().id, zone->listData().at(1).id);
}

TEST_F(HomeSpecialControllerTest, OfficialAppOpensOutsideOrShowsTheUrlError) {
    auto *zone = openZone();
    // The overlay covers the screen after opening and would take the tap meant for the button.
    tap(zone->vServeType()->maskButton());
    ASSERT_WAIT([&] { return !zone->vServeType()->isVisible(); });
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        // A new recorder for each round, so requests() holds just the address of that round's tap.
        UrlOpenerRecorder opener(opens);
        tap(zone->specialBtn());
        waitForAnimations();
        // Checked in both rounds: the address is handed over even when opening it is then refused.
        EXPECT_EQ(opener.requests(),
                  QList<QUrl>{QUrl(OutsidePage::address(build::kOfficialAppUrl))});
        auto *alert = qobject_cast<ui::AlertController *>(window->topLevelViewController());
        // Works both ways: an alert must appear when the opener refuses and must not when it
        // accepts.
        ASSERT_EQ(alert != nullptr, !opens);
        if (alert) {
            EXPECT_EQ(alert->title(), QStringLiteral("URL error"));
            EXPECT_EQ(alert->message(), QStringLiteral("No custom URL defined for %1")
                                            .arg(OutsidePage::address(build::kOfficialAppUrl)));
            tap(findByText(window.get(), QStringLiteral("Ok")));
            waitForAnimations();
            EXPECT_EQ(window->topLevelViewController(), window->rootViewController());
        }
    }
}

} // namespace
