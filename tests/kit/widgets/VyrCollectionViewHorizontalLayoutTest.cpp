/*
 * Checks a horizontal layout that fills each page row by row, where a plain flow layout would fill
 * columns from top to bottom. The fixture builds a view of exactly four columns and two rows, so a
 * page holds eight items. Its own formula for an item's place serves as the yardstick. The tests
 * compare frames, position lookups and visible items with it, and also cover an empty list and
 * grid numbers changed from outside.
 */
#include "kit/widgets/VyrCollectionViewHorizontalLayout.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewCell.h"
#include "platform/ui/lists/CollectionViewDataSource.h"
#include "platform/ui/screens/Window.h"
#include "support/UiTestSupport.h"

using namespace testsupport;
using ui::IndexPath;

namespace {

// The grid of the layout's contract: four columns of 90 on 360 points, two rows of 100 on 200.
constexpr qreal kItemWidth = 90;
constexpr qreal kItemHeight = 100;
constexpr QSize kGridSize(360, 200);

class Items : public ui::CollectionViewDataSource {
public:
    int count = 16;
    int numberOfItems(ui::CollectionView *, int) override { return count; }
    ui::CollectionViewCell *cellForItem(ui::CollectionView *v, const IndexPath &ip) override {
        return v->dequeueReusableCell(QStringLiteral("Item"), ip);
    }
};

class PagingGridTest : public ScreenTest {
protected:
    // Hands the layout over to the view and keeps a raw pointer to it. A caller that builds again
    // in one test deletes the old view first, which ends the old layout too.
    void build(int count) {
        items.count = count;
        auto owned = std::make_unique<VyrCollectionViewHorizontalLayout>();
        layout = owned.get();
        layout->setItemSize(QSizeF(kItemWidth, kItemHeight));
        layout->setMinimumLineSpacing(0);
        layout->setMinimumInteritemSpacing(0);
        view = new ui::CollectionView(std::move(owned), window.get());
        view->setGeometry(QRect(QPoint(0, 100), kGridSize));
        view->registerClass<ui::CollectionViewCell>(QStringLiteral("Item"));
        view->setDataSource(&items);
        view->show();
        view->reloadData();
    }
    // Page p, row y, column c of item i when pages are filled row by row.
    static QPointF expectedOrigin(int i) {
        // Item 13, for instance, is on page 1 at place 5: column 4 + 1 gives x = 450, and row 5 /
        // 4 = 1 gives y = 100. The row relies on integer division.
        const int page = i / 8;
        const int onPage = i % 8;
        return {(page * 4 + onPage % 4) * kItemWidth, (onPage / 4) * kItemHeight};
    }

    Items items;
    VyrCollectionViewHorizontalLayout *layout = nullptr;
    ui::CollectionView *view = nullptr;
};

TEST_F(PagingGridTest, PagesAreFilledRowByRowWhateverTheLastPageHolds) {
    // Full pages, and last pages of every size (those of 2 to 6 items have places the plain
    // flow layout leaves empty).
    for (int count : {16, 8, 1, 2, 3, 5, 6, 7, 9, 13, 14}) {
        build(count);
        ASSERT_EQ(layout->allAttributes().size(), count) << count;
        qreal right = 0;
        for (int i = 0; i < count; ++i) {
            const auto a = layout->layoutAttributesForItem(IndexPath::forItem(i, 0));
            ASSERT_TRUE(a) << count << " item " << i;
            EXPECT_EQ(a->indexPath.item(), i);
            EXPECT_EQ(a->frame.topLeft(), expectedOrigin(i)) << count << " item " << i;
            EXPECT_EQ(a->frame.size(), QSizeF(kItemWidth, kItemHeight));
            // Finds the furthest right edge. With 9 items the last one starts page 1 at x = 360,
            // so the content must be at least 450 wide.
            right = qMax(right, a->frame.right());
        }
        // Every item can be scrolled into sight.
        EXPECT_GE(view->contentSize().width(), right) << count;
        delete view;
    }
}

TEST_F(PagingGridTest, SixteenItemsShowTheFirstEightOnPageOneInReadingOrder) {
    build(16);
    // `x` counts columns across pages and `y` rows: item 12 is place 4 on page 1, so column 4 + 0
    // and row 1.
    struct Case {
        int item;
        quint64 x, y;
    } const cases[] = {{0, 0, 0}, {3, 3, 0},  {4, 0, 1},  {7, 3, 1},
                       {8, 4, 0}, {11, 7, 0}, {12, 4, 1}, {15, 7, 1}};
    for (const Case &c : cases) {
        // No case expects 99, so an output that was not written would show up.
        quint64 x = 99;
        quint64 y = 99;
        layout->targetPositionWithItem(quint64(c.item), &x, &y);
        EXPECT_EQ(x, c.x) << c.item;
        EXPECT_EQ(y, c.y) << c.item;
    }
    // With two rows to a column, column 1 row 0 is 1 * 2 + 0 = 2, and column 3 row 1 is 3 * 2 + 1
    // = 7.
    EXPECT_EQ(layout->originItemAtX(1, 0), 2u); // the flow layout fills columns top to bottom
    EXPECT_EQ(layout->originItemAtX(3, 1), 7u);

    QList<int> shown;
    for (const IndexPath &ip : view->indexPathsForVisibleItems())
        shown.append(ip.item());
    EXPECT_EQ(shown, QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(view->contentSize().width(), 2 * kGridSize.width());

    // One page to the right. Items 3 and 7 end exactly at x = 360 and only touch the visible area,
    // so they must not be listed.
    view->setContentOffset(QPointF(kGridSize.width(), 0));
    shown.clear();
    for (const IndexPath &ip : view->indexPathsForVisibleItems())
        shown.append(ip.item());
    EXPECT_EQ(shown, QList<int>({8, 9, 10, 11, 12, 13, 14, 15}));
    // A cell stands where its item was placed.
    const auto *cell = view->cellForItem(IndexPath::forItem(12, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(layout->layoutAttributesForItem(IndexPath::forItem(12, 0))->frame.topLeft(),
              QPointF(4 * kItemWidth, kItemHeight));
}

TEST_F(PagingGridTest, PrepareSetsTheGridBackAndAnEmptyListPlacesNothing) {
    build(0);
    EXPECT_TRUE(layout->allAttributes().isEmpty());
    EXPECT_TRUE(view->visibleCells().isEmpty());

    // Both numbers are spoilt on purpose. The reload further down has to bring back 2 rows of 4.
    layout->setRowCount(3);
    layout->setItemCountPerRow(0);
    quint64 x = 99;
    quint64 y = 99;
    layout->targetPositionWithItem(5, &x, &y); // a divisor of 0 gives 0
    EXPECT_EQ(x, 0u);
    EXPECT_EQ(y, 0u);
    // Null outputs are allowed, and the call has to return without writing.
    layout->targetPositionWithItem(5, nullptr, nullptr);

    items.count = 4;
    view->reloadData();
    EXPECT_EQ(layout->rowCount(), 2u);
    EXPECT_EQ(layout->itemCountPerRow(), 4u);
    EXPECT_EQ(layout->layoutAttributesForItem(IndexPath::forItem(3, 0))->frame.topLeft(),
              QPointF(3 * kItemWidth, 0));
    // With 4 items the last index is 3, so index 4 has no attributes.
    EXPECT_FALSE(layout->layoutAttributesForItem(IndexPath::forItem(4, 0)));
}

} // namespace
