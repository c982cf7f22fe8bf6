/*
 * Drives ui::TableView through a fixture whose Rows object is both its data source and its
 * delegate. A test fills the fields of rows, builds a table with makeTable and calls reloadData;
 * the table then pulls counts, heights and cells from rows. The results are read back as
 * rectangles in content coordinates, as cell pointers, and as the calls that rows recorded.
 * RowCell keeps static counters of live cells and of reuses, which are shared by the whole test
 * program and so carry over from one test to the next.
 */
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/LoadMoreFooter.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <map>

using namespace testsupport;
using ui::IndexPath;

namespace {

// A row that shows its index and, on every third row only, a badge.
class RowCell : public ui::TableViewCell {
public:
    // The badge starts hidden, so a new cell and one that has been through prepareForReuse begin
    // in the same state.
    explicit RowCell(QWidget *parent)
        : ui::TableViewCell(parent)
        , title(new ui::Label(contentView()))
        , badge(new ui::Label(contentView())) {
        badge->setText(QStringLiteral("hot"));
        badge->hide();
        ++alive;
    }
    ~RowCell() override { --alive; }
    // This can show the badge but does not hide it: row 3 turns it on, and the same cell given to
    // row 4 leaves it as it was. The result is right only because prepareForReuse hides the badge
    // in between, which is what makes a skipped reset visible to the reuse test.
    void setRow(const IndexPath &ip) {
        title->setText(QStringLiteral("%1-%2").arg(ip.section).arg(ip.row));
        if (ip.row % 3 == 0)
            badge->show();
    }
    void prepareForReuse() override {
        ui::TableViewCell::prepareForReuse();
        badge->hide();
        ++reuses;
    }
    ui::Label *title;
    ui::Label *badge;
    // Goes up in the constructor and down in the destructor, so it counts RowCells in existence
    // under any parent or none, whichever table asked for them.
    static inline int alive = 0;
    static inline int reuses = 0;
};

class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    // One entry per section, holding its number of rows. The default is a single section of 20
    // rows, 880 points at the default height.
    QList<int> counts{20};
    double height = 44;
    // Keyed by section. A section without an entry answers kAutomatic, while an entry of 0 is a
    // given height of zero; the heights test depends on the two being different.
    std::map<int, double> headerHeights, footerHeights;
    std::map<int, QString> headerTitles;
    QStringList indexTitles;
    // Both lists keep the order of the calls and grow until a test clears them, so clearing
    // configured just before a reload leaves exactly the rows that reload asked for.
    QList<IndexPath> configured, selected;
    int willDrag = 0;

    int numberOfSections(ui::TableView *) override { return int(counts.size()); }
    // QList::value gives 0 for a section outside the list, where indexing would assert.
    int numberOfRows(ui::TableView *, int s) override { return counts.value(s); }
    ui::TableViewCell *cellForRow(ui::TableView *t, const IndexPath &ip) override {
        // The identifier has to be the one makeTable registers RowCell under; that registration is
        // what makes the cast and the immediate use of the result valid.
        auto *cell = static_cast<RowCell *>(t->dequeueReusableCell(QStringLiteral("RowCell")));
        cell->setRow(ip);
        configured.append(ip);
        return cell;
    }
    QString titleForHeader(ui::TableView *, int s) override {
        auto it = headerTitles.find(s);
        // A section without a title gets a null string, and the table then gives its automatic
        // header no height.
        return it == headerTitles.end() ? QString() : it->second;
    }
    QStringList sectionIndexTitles(ui::TableView *) override { return indexTitles; }
    double heightForRow(ui::TableView *, const IndexPath &) override { return height; }
    double heightForHeader(ui::TableView *, int s) override {
        auto it = headerHeights.find(s);
        return it == headerHeights.end() ? kAutomatic : it->second;
    }
    double heightForFooter(ui::TableView *, int s) override {
        auto it = footerHeights.find(s);
        return it == footerHeights.end() ? kAutomatic : it->second;
    }
    void didSelectRow(ui::TableView *, const IndexPath &ip) override { selected.append(ip); }
    void scrollViewWillBeginDragging(ui::ScrollView *) override { ++willDrag; }
};

class TableViewTest : public ScreenTest {
protected:
    // The window is the parent and so owns the table. Nothing is reloaded here: the caller sets up
    // rows and then calls reloadData itself, which lets a test choose its moment.
    ui::TableView *makeTable(ui::TableView::Style style = ui::TableView::Style::Plain) {
        auto *t = new ui::TableView(style, window.get());
        t->setGeometry(0, 0, ui::Window::kSize.width(), ui::Window::kSize.height());
        t->registerClass<RowCell>(QStringLiteral("RowCell"));
        t->setDataSource(&rows);
        t->setDelegate(&rows);
        t->show();
        return t;
    }
    static int aliveCells(ui::TableView *t) {
        releasePending();
        // findChildren searches the whole tree below the table and ignores visibility, so cells
        // waiting in the reuse pool are counted along with those in sight, as long as they are
        // still children of the table.
        return int(t->findChildren<ui::TableViewCell *>().size());
    }
    Rows rows;
};

TEST_F(TableViewTest, ReusedCellsShowOnlyTheirNewRowsState) {
    auto *table = makeTable();
    table->reloadData();
    // The counter is static and may already hold reuses from earlier tests, so it is zeroed here
    // for the last check to count only what this scrolling causes.
    RowCell::reuses = 0;
    // A step of 50 is more than one 44 point row, so the first visible row changes at every step
    // and cells have to move to other rows.
    for (int y = 0; y <= 600; y += 50) {
        table->setContentOffset(QPointF(0, y));
        for (ui::TableViewCell *c : table->visibleCells()) {
            auto *cell = static_cast<RowCell *>(c);
            const IndexPath ip = *table->indexPathForCell(cell);
            EXPECT_EQ(cell->title->text(), QStringLiteral("%1-%2").arg(ip.section).arg(ip.row));
            // isHidden reads the badge's own flag, where isVisible would also depend on its
            // ancestors. A cell that kept the badge of its former row fails here.
            EXPECT_EQ(!cell->badge->isHidden(), ip.row % 3 == 0) << "row " << ip.row;
            // rectForRow answers in content coordinates and a cell's geometry is relative to the
            // table, hence the shift. Row 3 starts at 132 in the content, so at offset 100 its
            // cell stands at 32.
            EXPECT_EQ(QRectF(cell->geometry()),
                      table->rectForRow(ip).translated(-table->contentOffset()));
        }
    }
    EXPECT_GT(RowCell::reuses, 0) << "cells that left the view were handed out again";
}

TEST_F(TableViewTest, ALongListKeepsOnlyTheVisibleCellsPlusTwoWhileScrolling) {
    rows.counts = {10000};
    rows.height = 110;
    auto *table = makeTable();
    table->reloadData();
    // The extra one is for a view that starts in the middle of a row. A view 660 high fits 6 rows
    // of 110, but at offset 50 it spans 50 to 710 and touches rows 0 to 6, which is 7.
    const int inSight = int(std::ceil(ui::Window::kSize.height() / 110.0)) + 1;
    int most = 0;
    const qreal end = table->maximumContentOffset().y();
    // 37 and 110 share no factor, so the offsets run through every whole-point alignment of a row
    // with the top edge, not just a few of them.
    for (qreal y = 0; y <= end; y += 37) {
        table->setContentOffset(QPointF(0, y));
        const int visible = int(table->visibleCells().size());
        // The checks in the loop are ASSERTs because it runs for nearly thirty thousand steps; the
        // first bad offset ends the test instead of repeating the failure.
        ASSERT_LE(visible, inSight);
        const int alive = aliveCells(table);
        ASSERT_LE(alive, visible + ui::TableView::kReusePoolLimit) << "at " << y;
        most = qMax(most, alive);
    }
    // The loop can stop up to 36 points short of the end, so the last offset is set explicitly
    // before asking for the last row.
    table->setContentOffset(QPointF(0, end));
    EXPECT_EQ(table->indexPathsForVisibleRows().last(), (IndexPath{0, 9999}));
    EXPECT_LE(most, inSight + ui::TableView::kReusePoolLimit);
    // aliveCells sees only children of the table. The static counter also catches cells that were
    // taken out of it and never deleted.
    EXPECT_LE(RowCell::alive, inSight + ui::TableView::kReusePoolLimit);
}

TEST_F(TableViewTest, SectionHeaderAndFooterHeights) {
    // The maps are the input and header1 and footer1 the heights expected for section 1. Section 0
    // has no entry in any case, so its automatic, untitled header and its automatic footer must
    // take no room for section 1 to start at 88.
    struct Case {
        const char *name;
        std::map<int, double> headers, footers;
        std::map<int, QString> titles;
        double header1, footer1;
    } cases[] = {
        {"given heights", {{1, 30}}, {{1, 12}}, {}, 30, 12},
        {"zero heights", {{1, 0}}, {{1, 0}}, {}, 0, 0},
        {"title, automatic",
         {},
         {},
         {{1, QStringLiteral("标题")}},
         ui::TableView::kTitleHeaderHeight,
         0},
        {"title, given", {{1, 50}}, {}, {{1, QStringLiteral("标题")}}, 50, 0},
    };
    for (const Case &c : cases) {
        rows.counts = {2, 3};
        rows.headerHeights = c.headers;
        rows.footerHeights = c.footers;
        rows.headerTitles = c.titles;
        auto *table = makeTable(ui::TableView::Style::Grouped);
        table->reloadData();
        EXPECT_DOUBLE_EQ(table->rectForHeader(1).height(), c.header1) << c.name;
        EXPECT_DOUBLE_EQ(table->rectForFooter(1).height(), c.footer1) << c.name;
        // Section 1 starts right after section 0's two rows.
        EXPECT_DOUBLE_EQ(table->rectForHeader(1).top(), 88) << c.name;
        EXPECT_DOUBLE_EQ(table->rectForRow({1, 0}).top(), 88 + c.header1) << c.name;
        // For the given heights this is 5 * 44 + 30 + 12 = 262: the header spans 88 to 118, the
        // three rows end at 250 and the footer at 262.
        EXPECT_DOUBLE_EQ(table->contentSize().height(), 5 * 44 + c.header1 + c.footer1) << c.name;
        // Only cases with a title look at the header view. Its height must follow the section's
        // header height, whether that was given or automatic.
        if (!c.titles.empty()) {
            QWidget *header = table->headerView(1);
            ASSERT_TRUE(header) << c.name;
            EXPECT_EQ(header->height(), int(c.header1)) << c.name;
            EXPECT_TRUE(findByText(header, QStringLiteral("标题"))) << c.name;
        }
        // Every case adds a table to the same window and reads the same rows, so the old one goes
        // before the next case changes them.
        delete table;
    }
}

TEST_F(TableViewTest, ReloadingOneSectionKeepsTheCellsOfTheOthers) {
    rows.counts = {3, 3, 3};
    auto *table = makeTable();
    table->reloadData();
    // QPointer turns null when its cell is deleted. A plain pointer could compare equal to a new
    // cell that happened to get the same address.
    QMap<IndexPath, QPointer<ui::TableViewCell>> before;
    for (const IndexPath &ip : table->indexPathsForVisibleRows())
        before.insert(ip, table->cellForRow(ip));
    rows.configured.clear();
    // Growing section 1 from 3 to 5 rows pushes section 2 from 264 down to 352. Its cells must
    // move there and remain the same objects, not be built again.
    rows.counts[1] = 5;
    table->reloadSections({1});
    for (const IndexPath &ip : rows.configured)
        EXPECT_EQ(ip.section, 1) << "only the reloaded section is asked for cells";
    EXPECT_EQ(rows.configured.size(), 5);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(table->cellForRow({0, r}), before.value({0, r}).data());
        EXPECT_EQ(table->cellForRow({2, r}), before.value({2, r}).data());
    }
    EXPECT_DOUBLE_EQ(table->rectForRow({2, 0}).top(), 8 * 44);

    rows.configured.clear();
    table->reloadRows({{2, 1}});
    // Comparing the whole list proves both that row 1 of section 2 was asked for once and that its
    // neighbours were left alone.
    EXPECT_EQ(rows.configured, (QList<IndexPath>{{2, 1}}));
    EXPECT_EQ(table->cellForRow({2, 0}), before.value({2, 0}).data());
}

TEST_F(TableViewTest, TapSelectsWithOrWithoutHighlightAndDeselects) {
    auto *table = makeTable();
    table->reloadData();
    // The pointer is kept through selecting and deselecting, so the checks below also need both to
    // act on the existing cell and not swap it for another.
    ui::TableViewCell *cell = table->cellForRow({0, 2});
    tap(cell);
    EXPECT_EQ(rows.selected, (QList<IndexPath>{{0, 2}}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
    EXPECT_TRUE(cell->isSelected());
    EXPECT_TRUE(cell->selectedBackgroundView()->isVisible());

    table->deselectRow({0, 2}, true);
    EXPECT_FALSE(cell->isSelected());
    EXPECT_FALSE(cell->selectedBackgroundView()->isVisible());
    EXPECT_FALSE(table->indexPathForSelectedRow());

    ui::TableViewCell *plain = table->cellForRow({0, 3});
    // Selection and highlight are separate: with style None the cell still becomes selected, but
    // its selected background stays out of sight.
    plain->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    tap(plain);
    EXPECT_TRUE(plain->isSelected());
    EXPECT_FALSE(plain->selectedBackgroundView()->isVisible()) << "selected, not highlighted";
}

TEST_F(TableViewTest, ADragScrollsWithoutSelectingAndEndsEditing) {
    auto *table = makeTable();
    table->reloadData();
    // The field sits at the right of row 1, away from the drag below, so editing has to end
    // because of the scroll and not because of a press on the field.
    auto *field = new ui::TextField(table->cellForRow({0, 1})->contentView());
    field->setGeometry(200, 5, 100, 30);
    field->show();
    typeInto(field, QStringLiteral("a"));
    ASSERT_TRUE(field->isEditing());

    // The press lands at 400, inside row 9 (396 to 440), where a plain tap would have selected
    // that row. The drag travels 200 points, and the offset check asks only for more than half of
    // that.
    drag(window.get(), QPoint(100, 400), QPoint(100, 200));
    EXPECT_TRUE(rows.selected.isEmpty()) << "the press was cancelled by the drag";
    EXPECT_EQ(rows.willDrag, 1);
    EXPECT_GT(table->contentOffset().y(), 100);
    EXPECT_FALSE(field->isEditing());
}

TEST_F(TableViewTest, IndexBarTapScrollsToItsSection) {
    rows.counts = {5, 5, 5, 5, 5, 5};
    rows.indexTitles = {"A", "B", "C", "D", "E", "F"};
    auto *table = makeTable();
    table->reloadData();
    QWidget *bar = table->sectionIndexBar();
    ASSERT_TRUE(bar->isVisible());
    // QRect::right() is left + width - 1, so a bar flush with the table's edge ends at width - 1.
    EXPECT_EQ(bar->geometry().right(), table->width() - 1);
    const int line = bar->height() / 6;
    // Each of the six titles has an equal line of the bar. Two whole lines plus half a line is the
    // middle of the third, "C", which belongs to section 2, starting at 10 * 44 = 440.
    tapAt(window.get(), bar->mapTo(window.get(), QPoint(bar->width() / 2, line * 2 + line / 2)));
    EXPECT_DOUBLE_EQ(table->contentOffset().y(), table->rectForSection(2).top());
}

TEST_F(TableViewTest, ANonScrollingTableSizesToItsContent) {
    rows.counts = {4};
    auto *table = makeTable();
    table->setScrollEnabled(false);
    table->reloadData();
    // With scrolling off, a layout can give the table the room for all its rows: 4 * 44 = 176.
    EXPECT_EQ(table->intrinsicContentSize().height(), 4 * 44);
    EXPECT_FALSE(table->canScroll(false));
}

TEST_F(TableViewTest, HeadersInTheTopInsetAndAboveTheFirstSection) {
    auto *table = makeTable();
    auto *tableHeader = new ui::View;
    tableHeader->resize(375, 100);
    table->setTableHeaderView(tableHeader);
    table->reloadData();
    // The table header view takes the first 100 points of the content, so it pushes the rows down.
    EXPECT_DOUBLE_EQ(table->rectForRow({0, 0}).top(), 100);
    EXPECT_EQ(tableHeader->geometry(), QRect(0, 0, 375, 100));

    // A detail screen's header lives in the top inset, above the content's origin.
    auto *insetHeader = new ui::View;
    table->setContentInset(QMarginsF(0, 200, 0, 0));
    // The rectangle is in content coordinates: -200 to 0 is the strip the top inset makes
    // reachable, just above the table header view.
    table->addContentSubview(insetHeader, QRectF(0, -200, 375, 200));
    // The minimum offset is the negated top inset. At -200 the inset header appears at 0 and the
    // table header view, at 0 in the content, appears at 200.
    table->setContentOffset(table->minimumContentOffset());
    EXPECT_DOUBLE_EQ(table->contentOffset().y(), -200);
    EXPECT_EQ(insetHeader->geometry(), QRect(0, 0, 375, 200));
    EXPECT_EQ(tableHeader->geometry().top(), 200);
    table->setContentOffset(QPointF(0, 50));
    EXPECT_EQ(insetHeader->geometry().top(), -250) << "it scrolls with the rows";
    // Row 0 starts at 100 in the content, below the table header view, so offset 50 puts it at 50.
    EXPECT_EQ(table->cellForRow({0, 0})->geometry().top(), 50);
}

TEST_F(TableViewTest, RefreshHeaderBeginsInCodeAndEnds) {
    auto *table = makeTable();
    table->reloadData();
    int runs = 0;
    auto *header = new ui::RefreshHeader([&] { ++runs; }, table);
    table->setRefreshHeader(header);
    header->setLastUpdatedTimeHidden(true);
    EXPECT_FALSE(header->lastUpdatedTimeLabel()->isVisible());
    // The text for the idle state says that pulling down refreshes.
    EXPECT_EQ(header->stateLabel()->text(), QStringLiteral("下拉可以刷新"));

    header->beginRefreshing();
    // The callback and the larger inset come at once, inside beginRefreshing. The offset moves by
    // animation, so it is read only after the wait.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(header->isRefreshing());
    EXPECT_DOUBLE_EQ(table->contentInset().top(), ui::RefreshHeader::kHeight);
    ASSERT_TRUE(waitForAnimations());
    EXPECT_DOUBLE_EQ(table->contentOffset().y(), -ui::RefreshHeader::kHeight);
    EXPECT_EQ(header->stateLabel()->text(), QStringLiteral("正在刷新数据中..."));
    header->beginRefreshing();
    EXPECT_EQ(runs, 1) << "a refresh under way is not begun again";

    header->endRefreshing();
    // Ending is animated as well; the inset and offset are compared once it has finished, and the
    // pull below needs the table back at offset 0.
    ASSERT_TRUE(waitForAnimations());
    EXPECT_FALSE(header->isRefreshing());
    EXPECT_DOUBLE_EQ(table->contentInset().top(), 0);
    EXPECT_DOUBLE_EQ(table->contentOffset().y(), 0);
    EXPECT_TRUE(header->lastUpdatedTime().isValid());

    // A pull past the header's height and a release begin it too.
    drag(window.get(), QPoint(100, 200), QPoint(100, 400));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(header->isRefreshing());
}

TEST_F(TableViewTest, LoadMoreFooterTriggersAtTheEndOnceAndStopsWithNoMoreData) {
    rows.counts = {40};
    auto *table = makeTable();
    table->reloadData();
    int runs = 0;
    auto *footer = new ui::LoadMoreFooter([&] { ++runs; }, table);
    footer->setTitle(QStringLiteral("没有更多了"), ui::LoadMoreFooter::State::NoMoreData);
    table->setLoadMoreFooter(footer);
    // The footer lives in an added bottom inset, so maximumContentOffset now reaches far enough to
    // show all of it.
    EXPECT_DOUBLE_EQ(table->contentInset().bottom(), ui::LoadMoreFooter::kHeight);

    table->setContentOffset(QPointF(0, 300));
    EXPECT_EQ(runs, 0);
    table->setContentOffset(table->maximumContentOffset());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(footer->isRefreshing());
    // One point back from the end is a fresh scroll with the footer still in sight, so only the
    // load under way can hold the count at 1.
    table->setContentOffset(table->maximumContentOffset() - QPointF(0, 1));
    EXPECT_EQ(runs, 1) << "no second load while one is under way";

    rows.counts = {60};
    // The new rows are in place before the load is declared finished, so the footer has already
    // moved to the new end and is not in sight to trigger again.
    table->reloadData();
    footer->endRefreshing();
    // The footer starts right below the last row: 60 * 44 = 2640 in the content, less the present
    // offset.
    EXPECT_EQ(footer->geometry().top(), int(60 * 44 - table->contentOffset().y()));
    table->setContentOffset(table->maximumContentOffset());
    EXPECT_EQ(runs, 2);

    footer->endRefreshingWithNoMoreData();
    EXPECT_EQ(footer->stateLabel()->text(), QStringLiteral("没有更多了"));
    // Going to the top first makes the next call a real arrival at the end, of the kind that
    // started a load twice before.
    table->setContentOffset(QPointF(0, 0));
    table->setContentOffset(table->maximumContentOffset());
    EXPECT_EQ(runs, 2);

    // Taking the footer off must also give back the bottom inset it had claimed.
    table->setLoadMoreFooter(nullptr);
    EXPECT_DOUBLE_EQ(table->contentInset().bottom(), 0);
    EXPECT_FALSE(table->loadMoreFooter());
}

} // namespace
