/*
 * Checks where a horizontally paged grid layout puts its items and how wide it reports its content
 * to be. A small helper owns a collection view, which owns the layout; showing a count reloads the
 * view and forces a layout pass, and the tests then read frames and content size straight from the
 * layout. The expected numbers follow from the view's size, so the view is sized before the first
 * pass. One test builds its view by hand to try other spacings and insets.
 */
#include "kit/widgets/HomeBannerFolwLayout.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewCell.h"
#include "platform/ui/lists/CollectionViewDataSource.h"

#include <gtest/gtest.h>

namespace {

constexpr qreal kW = 375;

class CountSource : public ui::CollectionViewDataSource {
public:
    int count = 0;
    int numberOfItems(ui::CollectionView *, int) override { return count; }
    ui::CollectionViewCell *cellForItem(ui::CollectionView *view,
                                        const ui::IndexPath &ip) override {
        return view->dequeueReusableCell(QStringLiteral("cell"), ip);
    }
};

// The home grid: 2 rows of 4, insets top and bottom 15, no spacing.
struct Grid {
    explicit Grid(qreal height) {
        auto made = HomeBannerFolwLayout::horizontalPageFlowlayoutWithRowCount(2, 4);
        made->setColumnSpacing(0, 0, QMarginsF(0, 15, 0, 15));
        // The raw pointer is taken before the move, which leaves `made` empty. From then on the
        // layout belongs to the view, so `layout` is good for no longer than `view`.
        layout = made.get();
        view = std::make_unique<ui::CollectionView>(std::move(made));
        view->registerClass<ui::CollectionViewCell>(QStringLiteral("cell"));
        view->setDataSource(&source);
        view->resize(int(kW), int(height));
    }
    // Can be called again on the same grid. The new count has to be in the source before
    // reloadData(), so that the forced passes work with it.
    void show(int count) {
        source.count = count;
        view->reloadData();
        view->layoutIfNeeded();
        view->runLayoutSubviews();
    }
    // `i` must be below the count last shown, since at() takes no index outside the list.
    QRectF frame(int i) const { return layout->attributesArrayM().at(i).frame; }

    CountSource source;
    HomeBannerFolwLayout *layout = nullptr;
    std::unique_ptr<ui::CollectionView> view;
};

struct WidthCase {
    int count;
    qreal width;
};

class PagedGridWidth : public ::testing::TestWithParam<WidthCase> {};

// A last page with less than a full row adds just its filled columns: 11 items leave 3 for page 1,
// so 375 + 3 * 93.75 = 656.25. With 12 the 4 left over fill a row and the whole page counts, 750.
// A single item still gives a full width, because the first page is not cut.
TEST_P(PagedGridWidth, ContentWidthFollowsTheFilledPages) {
    Grid grid(200);
    grid.show(GetParam().count);
    EXPECT_DOUBLE_EQ(grid.layout->collectionViewContentSize().width(), GetParam().width);
    EXPECT_DOUBLE_EQ(grid.layout->collectionViewContentSize().height(), 0);
    EXPECT_EQ(grid.layout->attributesArrayM().size(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(HomeBannerFolwLayout, PagedGridWidth,
                         ::testing::Values(WidthCase{1, kW}, WidthCase{8, kW},
                                           WidthCase{9, kW + kW / 4},
                                           WidthCase{11, kW + 3 * kW / 4}, WidthCase{12, 2 * kW},
                                           WidthCase{16, 2 * kW}, WidthCase{17, 2 * kW + kW / 4}));

TEST(HomeBannerFolwLayout, ItemsFillRowsOfAPageThenTheNextPage) {
    Grid grid(200);
    grid.show(10);
    // 85-point items in the 200-point row; page 1 starts one width to the right.
    EXPECT_EQ(grid.frame(0), QRectF(0, 15, kW / 4, 85));
    EXPECT_EQ(grid.frame(3), QRectF(3 * kW / 4, 15, kW / 4, 85));
    EXPECT_EQ(grid.frame(4), QRectF(0, 100, kW / 4, 85));
    EXPECT_EQ(grid.frame(7), QRectF(3 * kW / 4, 100, kW / 4, 85));
    EXPECT_EQ(grid.frame(8), QRectF(kW, 15, kW / 4, 85));
    EXPECT_EQ(grid.frame(9), QRectF(kW + kW / 4, 15, kW / 4, 85));
    EXPECT_EQ(grid.layout->layoutAttributesForItem(ui::IndexPath::forItem(9, 0))->frame,
              grid.frame(9));
    EXPECT_FALSE(grid.layout->layoutAttributesForItem(ui::IndexPath::forItem(10, 0)));
}

// The low row comes out of (90 - 15 - 15) / 2 = 30 points an item. Four items fill the upper row
// and leave the lower one empty, yet the width is that of a full page.
TEST(HomeBannerFolwLayout, FourItemsMakeOneRowOfThirtyPointItemsInTheLowRow) {
    Grid grid(90);
    grid.show(4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(grid.frame(i), QRectF(i * kW / 4, 15, kW / 4, 30)) << i;
    EXPECT_DOUBLE_EQ(grid.layout->collectionViewContentSize().width(), kW);
}

TEST(HomeBannerFolwLayout, SpacingsAndInsetsEnterTheFormulas) {
    auto layout = std::make_unique<HomeBannerFolwLayout>(2, 3);
    // The left inset 20 is taken off the item width, while the right inset 7 shows up in the
    // content width alone.
    layout->setColumnSpacing(10, 5, QMarginsF(20, 10, 7, 10));
    HomeBannerFolwLayout *grid = layout.get();
    CountSource source;
    source.count = 7;
    ui::CollectionView view(std::move(layout));
    view.registerClass<ui::CollectionViewCell>(QStringLiteral("cell"));
    view.setDataSource(&source);
    view.resize(320, 100);
    view.reloadData();
    view.runLayoutSubviews();
    // width (320 - 20 - 30) / 3 = 90, height (100 - 20 - 5) / 2 = 37.5
    EXPECT_EQ(grid->attributesArrayM().at(4).frame, QRectF(20 + 100, 10 + 42.5, 90, 37.5));
    // Item 6 opens page 1. Pages lie 3 * (90 + 10) = 300 apart here, so it stands at 20 + 300 =
    // 320, and the content ends at 320 + 90 + 7 = 417.
    EXPECT_EQ(grid->attributesArrayM().at(6).frame, QRectF(20 + 300, 10, 90, 37.5));
    // 7 of 6 per page: the last page holds one item, less than a row.
    EXPECT_DOUBLE_EQ(grid->collectionViewContentSize().width(), 20 + 3 * 100 + 90 + 7);
}

// All three counts go through one view. Attributes appended instead of rebuilt would number 12 + 3
// = 15 after the second pass.
TEST(HomeBannerFolwLayout, AReloadWithFewerItemsKeepsNoOldAttributes) {
    Grid grid(200);
    grid.show(12);
    grid.show(3);
    EXPECT_EQ(grid.layout->attributesArrayM().size(), 3);
    EXPECT_EQ(grid.view->visibleCells().size(), 3);
    grid.show(0);
    EXPECT_TRUE(grid.layout->attributesArrayM().isEmpty());
    EXPECT_TRUE(grid.layout->layoutAttributesForElementsInRect(QRectF(0, 0, kW, 200)).isEmpty());
}

} // namespace
