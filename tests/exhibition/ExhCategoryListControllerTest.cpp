/*
 * Runs one set of typed tests against three category list pages, each described by a small traits
 * struct, and then tests their row cells alone. A typed test usually opens its page through the
 * fixture, which sets a category, pushes the page and waits for the service's answer. It then
 * compares the requests the service recorded with the rows in the page's model and table. A test
 * that needs special answers installs its override on the list endpoint before the page opens,
 * since the first load starts by itself.
 */
#include "ExhScreenTest.h"

#include "exhibition/ExhListCell.h"
#include "exhibition/ExhListController.h"
#include "exhibition/ExhListDetailsController.h"
#include "exhibition/ExhRecDetailsController.h"
#include "exhibition/ExhRecentCell.h"
#include "exhibition/ExhRecentController.h"
#include "exhibition/ExhRegDetailsController.h"
#include "exhibition/ExhRegulationCell.h"
#include "exhibition/ExhRegulationController.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Label.h"

using namespace testsupport;

namespace {

const QString kList = QStringLiteral("information/information-api/index");

// What each of the three tab pages lists and opens.
struct RegulationPage {
    using Page = ExhRegulationController;
    using Cell = ExhRegulationCell;
    using Detail = ExhRegDetailsController;
    // Serves twice: as the category openPage() sets by default and as the cate_id the first
    // request is expected to carry.
    static constexpr const char *category = "403";
    static QColor color() { return Qt::white; }
};
struct RecentPage {
    using Page = ExhRecentController;
    using Cell = ExhRecentCell;
    using Detail = ExhRecDetailsController;
    static constexpr const char *category = "401";
    // Both the table and its cells are compared with this colour, so they must change together.
    static QColor color() { return QColor(242, 242, 242); }
};
struct VenuePage {
    using Page = ExhListController;
    using Cell = ExhListCell;
    using Detail = ExhListDetailsController;
    static constexpr const char *category = "402";
    static QColor color() { return Qt::white; }
};

// Test bodies reach members through this-> because in a typed test the fixture is a dependent base
// class. Free helpers such as pump() and waitUntil() need no prefix.
template <class Kind> class ExhCategoryListControllerTest : public ExhScreenTest {
protected:
    using Page = typename Kind::Page;

    static InformCategoryDM category(const QString &id) {
        InformCategoryDM dm;
        dm.id = id;
        return dm;
    }
    // A page of the kind's sample category, pushed and filled with its first answer.
    Page *openPage(const QString &categoryId = QString::fromLatin1(Kind::category)) {
        // No test deletes the page. Once pushed it belongs to the navigation stack, and the
        // closing test below relies on a pop destroying it.
        auto *page = new Page;
        page->setCategoryDM(category(categoryId));
        push(page);
        // The header is also idle before loading starts, so the request count is checked too.
        // Using >= lets a duplicate request through here, to be caught by the exact counts in the
        // tests. EXPECT is needed because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(waitUntil([&] { return idle(page) && service.requests(kList).size() >= 1; }));
        return page;
    }
    // The null check comes first so that this can be polled before the page has built its table.
    static bool idle(Page *page) {
        return page->tableView() && !page->tableView()->refreshHeader()->isRefreshing();
    }
    // Reads the model, not the cells, so tests pair it with numberOfRows() to see that the table
    // followed.
    static QStringList ids(Page *page) {
        QStringList out;
        for (const InformListDM &row : page->listDM().list)
            out << row.id;
        return out;
    }
    // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
    void pull(Page *page) {
        page->tableView()->refreshHeader()->beginRefreshing();
        ASSERT_TRUE(waitUntil([&] { return idle(page); }));
    }
};

using PageKinds = ::testing::Types<RegulationPage, RecentPage, VenuePage>;
// Each typed test below runs once per kind, so the six of them make 18 runs.
TYPED_TEST_SUITE(ExhCategoryListControllerTest, PageKinds);

TYPED_TEST(ExhCategoryListControllerTest, FirstDisplayAsksOnceForTheFirstTwentyOfItsCategory) {
    auto *page = this->openPage();
    // Gives an unwanted second request time to reach the service before the lists are compared.
    pump(50);
    const QString cate = QString::fromLatin1(TypeParam::category);
    // Each expected list has one element, so an extra request fails the check just as a wrong
    // value does.
    EXPECT_EQ(this->sent(kList, "cate_id"), QStringList{cate});
    EXPECT_EQ(this->sent(kList, "seat_id"), QStringList{"4"});
    EXPECT_EQ(this->sent(kList, "collect"), QStringList{"0"});
    EXPECT_EQ(this->sent(kList, "start_page"), QStringList{"0"});
    EXPECT_EQ(this->sent(kList, "pages"), QStringList{"20"});
    EXPECT_EQ(this->sent(kList, "key_word"), QStringList{QString()});

    ui::TableView *table = page->tableView();
    EXPECT_EQ(table->backgroundColor(), TypeParam::color());
    ASSERT_EQ(table->numberOfRows(0), 3);
    for (int row = 0; row < 3; ++row) {
        // 135 is the 120 high card plus the 15 above it, as measured in the layout test at the
        // end.
        EXPECT_EQ(table->rectForRow({0, row}).height(), 135) << row;
        auto *cell = qobject_cast<typename TypeParam::Cell *>(table->cellForRow({0, row}));
        ASSERT_TRUE(cell) << row;
        // Compares the cell's own item with the model at the same index, which catches rows bound
        // in the wrong order.
        EXPECT_EQ(cell->listDM().id, page->listDM().list.at(row).id);
        EXPECT_EQ(cell->backgroundColor(), TypeParam::color());
    }
    // Setting the same category again sends nothing.
    page->setCategoryDM(this->category(cate));
    pump(50);
    EXPECT_EQ(this->service.requests(kList).size(), 1);
}

TYPED_TEST(ExhCategoryListControllerTest, PullsReplaceTheRowsAndAFailureKeepsThem) {
    // The override captures this counter by reference to tell the first display, the first pull
    // and the second pull apart.
    int answers = 0;
    this->service.setOverride(kList, [&](const sample::RecordedRequest &) {
        ++answers;
        if (answers == 1) // the server holds 25: one page of 20 arrives
            return std::optional(this->answer(this->itemsPage(20, 1, 2)));
        // The arguments are a count and a first id: (2, 50) gives ids 50 and 51. They do not
        // overlap the first page, so appended rows would show up.
        if (answers == 2)
            return std::optional(this->answer(this->itemsPage(2, 50)));
        // The failing answer carries a message, which the page is expected to show in its HUD.
        return std::optional(this->answer(QJsonValue(), 1, 0, QStringLiteral("服务繁忙")));
    });
    auto *page = this->openPage();
    ASSERT_EQ(page->tableView()->numberOfRows(0), 20);
    // The end of the list asks for nothing more.
    page->tableView()->setContentOffset(page->tableView()->maximumContentOffset());
    // Leaves time for a load-more request to go out, so that the unchanged count means something.
    pump(100);
    EXPECT_EQ(this->service.requests(kList).size(), 1);
    EXPECT_FALSE(page->tableView()->loadMoreFooter());

    page->tableView()->setContentOffset(QPointF(0, 0));
    this->pull(page);
    EXPECT_EQ(this->ids(page), (QStringList{"50", "51"}));
    EXPECT_EQ(page->tableView()->numberOfRows(0), 2);

    this->pull(page);
    // The pull ends when the header goes idle, and the message may appear apart from that, so it
    // is waited for.
    EXPECT_TRUE(waitUntil([&] { return this->hudText(page->view()) == u"服务繁忙"; }));
    EXPECT_EQ(this->ids(page), (QStringList{"50", "51"}));
    EXPECT_EQ(page->tableView()->numberOfRows(0), 2);
    // One entry each for the first display and the two pulls. All ask from 0, because a pull
    // starts the list over instead of moving on by a page.
    EXPECT_EQ(this->sent(kList, "start_page"), (QStringList{"0", "0", "0"}));
}

TYPED_TEST(ExhCategoryListControllerTest, AnEmptyCategoryShowsAnEmptyList) {
    this->service.setOverride(kList, [&](const sample::RecordedRequest &) {
        return std::optional(this->answer(this->itemsPage(0)));
    });
    auto *page = this->openPage();
    EXPECT_EQ(page->tableView()->numberOfRows(0), 0);
    EXPECT_TRUE(this->hudText(page->view()).isNull());
}

// The tab hands a built page another category of the same kind: the page shows that category's
// items, never the earlier ones, even when the earlier answer comes last.
TYPED_TEST(ExhCategoryListControllerTest, AReusedPageShowsOnlyItsNewCategory) {
    this->service.setOverride(kList, [&](const sample::RecordedRequest &r) {
        if (r.field("cate_id") == u"900")
            return std::optional(this->answer(this->itemsPage(1, 900), 0, 600));
        if (r.field("cate_id") == u"901")
            return std::optional(this->answer(this->itemsPage(2, 901)));
        // An empty optional leaves the request to the sample service, which supplies the three
        // rows checked after opening.
        return std::optional<sample::Answer>();
    });
    auto *page = this->openPage();
    ASSERT_EQ(page->tableView()->numberOfRows(0), 3);
    page->setCategoryDM(this->category("900"));
    // Nothing pumps the event loop between the call and this check, so setCategoryDM() itself has
    // to clear the rows.
    EXPECT_EQ(page->tableView()->numberOfRows(0), 0) << "the earlier rows leave at once";
    page->setCategoryDM(this->category("901"));
    ASSERT_TRUE(waitUntil([&] { return this->ids(page) == QStringList({"901", "902"}); }));
    // Here 900 is milliseconds. It outlasts the 600 ms delay on category 900's answer, so a late
    // overwrite would be visible in the next check.
    pump(900);
    EXPECT_EQ(this->ids(page), (QStringList{"901", "902"}));
    // Dropping the stale answer must not leave the header spinning.
    EXPECT_TRUE(this->idle(page));
    // Both go out; two connections may bring them to the service in either order.
    QStringList sent = this->sent(kList, "cate_id").mid(1);
    // mid(1) has dropped the first display's request. Sorting makes 901, 900 as acceptable as 900,
    // 901.
    sent.sort();
    EXPECT_EQ(sent, (QStringList{"900", "901"}));
}

TYPED_TEST(ExhCategoryListControllerTest, ATappedRowOpensItsDetail) {
    auto *page = this->openPage();
    ASSERT_EQ(page->tableView()->numberOfRows(0), 3);
    // Taps the second row, because a page that opened its first item regardless would pass with
    // row 0.
    tap(page->tableView()->cellForRow({0, 1}));
    waitForAnimations();
    auto *detail = qobject_cast<typename TypeParam::Detail *>(this->nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->listDM().id, page->listDM().list.at(1).id);
    EXPECT_EQ(detail->listDM().seat_id, "4");
}

TYPED_TEST(ExhCategoryListControllerTest, APageClosedBeforeItsAnswerDropsIt) {
    this->service.setOverride(kList, [&](const sample::RecordedRequest &) {
        return std::optional(this->answer(this->itemsPage(3), 0, 300));
    });
    // openPage() would wait for the answer, and this test has to close the page while the request
    // is still open.
    auto *page = new typename TypeParam::Page;
    page->setCategoryDM(this->category(QString::fromLatin1(TypeParam::category)));
    this->push(page);
    // Closing before the service has seen the request would leave no answer to drop.
    ASSERT_TRUE(waitUntil([&] { return this->service.requests(kList).size() == 1; }));
    // A QPointer turns null when its object is destroyed, so the page's end can be checked without
    // touching freed memory.
    QPointer<QObject> gone(page);
    this->nav->popViewController(false);
    waitForAnimations();
    releasePending();
    ASSERT_TRUE(gone.isNull());
    // Runs past the 300 ms delay, so the answer comes due with the page already destroyed. The
    // test must get through this without a crash or a repeated request.
    pump(600);
    EXPECT_EQ(this->service.requests(kList).size(), 1);
}

// The rows show the server's texts as they come: no parsing of dates, nothing filled in.
TEST(ExhCardRowCellTest, RowsShowTheirItemsTexts) {
    // The three times have unlike formats, so a cell that parsed and reformatted dates would alter
    // at least one of them.
    InformListDM item;
    item.title = QStringLiteral("电子电器与新能源展");
    item.remark = QStringLiteral("Brevan 国际博览会 · 消费电子、家电、光伏与储能");
    item.address = QStringLiteral("Brevan 国际博览中心 A 馆、B 馆");
    item.create_time = QStringLiteral("2024-09-01 09:00:00");
    item.start_time = QStringLiteral("2024/10/15");
    item.end_time = QStringLiteral("10-19");
    InformListDM noDates = item;
    noDates.start_time.clear();
    noDates.end_time.clear();
    // The last two fields are the expected texts. The recent cell joins start and end with a
    // hyphen: "2024/10/15" and "10-19" give "2024/10/15-10-19", and two blank dates leave just
    // "-".
    struct Case {
        const char *name;
        std::function<ExhCardRowCell *()> make;
        InformListDM item;
        QString detail, time;
    } cases[] = {
        {"regulation", [] { return new ExhRegulationCell; }, item, item.remark, item.create_time},
        {"exhibition", [] { return new ExhRecentCell; }, item, item.address,
         QStringLiteral("2024/10/15-10-19")},
        {"exhibition without dates", [] { return new ExhRecentCell; }, noDates, item.address,
         QStringLiteral("-")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // No table or parent takes the cell here, so the test owns it.
        std::unique_ptr<ExhCardRowCell> cell(c.make());
        cell->setListDM(c.item);
        EXPECT_EQ(cell->nameLabel()->text(), item.title);
        EXPECT_EQ(cell->regulationLabel()->text(), c.detail);
        EXPECT_EQ(cell->timeLabel()->text(), c.time);
        for (ui::Label *label : {cell->nameLabel(), cell->regulationLabel(), cell->timeLabel()})
            EXPECT_EQ(label->numberOfLines(), 1);
    }
}

// A long title is cut on one line and the grey text never passes 180 points.
TEST(ExhCardRowCellTest, LongTextsStayOnOneLineInTheirWidths) {
    ExhRecentCell cell;
    cell.resize(375, 135);
    InformListDM item;
    item.title = QString(80, QChar(u'展'));
    item.address = QString(80, QChar(u'址'));
    cell.setListDM(item);
    // With no table to size the cell, layout is driven by hand from the outside in: the content
    // view places the card, then the card places its labels and picture.
    cell.contentView()->resize(375, 135);
    cell.contentView()->layoutIfNeeded();
    cell.bgView()->layoutIfNeeded();
    // 375 less 15 on each side gives 345. The card starts at 15 and is 120 high, so it ends at the
    // row's bottom edge, 135.
    EXPECT_EQ(cell.bgView()->geometry(), QRect(15, 15, 345, 120));
    EXPECT_EQ(cell.iconImg()->geometry(), QRect(15, 15, 95, 95));
    // The picture's 15 margin, its width of 95 and another 15 make 125.
    EXPECT_EQ(cell.nameLabel()->geometry().left(), 125);
    // QRect::right() is left + width - 1, so the 1 is added back to get the true edge, here the
    // card's full width.
    EXPECT_EQ(cell.nameLabel()->geometry().right() + 1, 345);
    EXPECT_EQ(cell.regulationLabel()->width(), 180);
    // Equal to the height of the text on its own, so the long title has not grown a second line.
    EXPECT_EQ(cell.nameLabel()->height(), cell.nameLabel()->intrinsicContentSize().height());
    EXPECT_EQ(cell.timeLabel()->geometry().bottom(), cell.iconImg()->geometry().bottom());
}

} // namespace
