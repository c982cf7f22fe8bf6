/*
 * Runs a collection view with a flow layout inside a test window and checks where items are
 * placed, how cells are reused, and how paging and taps behave. One object serves as data source
 * and delegate: it supplies numbered cells and records the selected paths. Each test sets up its
 * layout and item count, builds the view through the fixture and then reloads. Item frames are
 * read from the layout, while cells and offsets are read from the view.
 */
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewCell.h"
#include "platform/ui/lists/CollectionViewDataSource.h"
#include "platform/ui/lists/CollectionViewDelegate.h"
#include "platform/ui/lists/CollectionViewFlowLayout.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Label.h"
#include "support/UiTestSupport.h"

using namespace testsupport;
using ui::IndexPath;

namespace {

class ItemCell : public ui::CollectionViewCell {
public:
    explicit ItemCell(QWidget *parent)
        : ui::CollectionViewCell(parent)
        , label(new ui::Label(contentView())) {}
    ui::Label *label;
};

class Items : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    // Set before reloadData(), which each test calls after building the view.
    int count = 7;
    QList<IndexPath> selected;
    int numberOfItems(ui::CollectionView *, int) override { return count; }
    ui::CollectionViewCell *cellForItem(ui::CollectionView *v, const IndexPath &ip) override {
        // The cast relies on "Item" being registered with ItemCell in make(). The cell may have
        // shown another item before, so its text is set on each call.
        auto *cell = static_cast<ItemCell *>(v->dequeueReusableCell(QStringLiteral("Item"), ip));
        cell->label->setText(QString::number(ip.item()));
        return cell;
    }
    void didSelectItem(ui::CollectionView *, const IndexPath &ip) override { selected.append(ip); }
};

class CollectionViewTest : public ScreenTest {
protected:
    ui::CollectionView *make(std::unique_ptr<ui::CollectionViewFlowLayout> layout, QSize size) {
        // Taken before the layout is moved into the view. The fixture does not own it, so it may
        // be used only while the view lives.
        flow = layout.get();
        auto *v = new ui::CollectionView(std::move(layout), window.get());
        v->setGeometry(QRect(QPoint(0, 100), size));
        v->registerClass<ItemCell>(QStringLiteral("Item"));
        v->setDataSource(&items);
        v->setDelegate(&items);
        v->show();
        return v;
    }
    Items items;
    ui::CollectionViewFlowLayout *flow = nullptr;
};

TEST_F(CollectionViewTest, VerticalFlowFillsLinesOfThree) {
    auto layout = std::make_unique<ui::CollectionViewFlowLayout>();
    // Each item is 115 wide, so three fill the 345 between the insets exactly. The two gaps add
    // 0.0002 to that, and the third item must still stay on the first line.
    const qreal w = (375 - 30) / 3.0;
    layout->setItemSize(QSizeF(w, 105));
    layout->setSectionInset(QMarginsF(15, 20, 15, 15));
    layout->setMinimumInteritemSpacing(0.0001);
    layout->setMinimumLineSpacing(0.0001);
    auto *v = make(std::move(layout), QSize(375, 330));
    v->reloadData();
    struct Case {
        int item;
        qreal x, y;
    } cases[] = {{0, 15, 20}, {2, 15 + 2 * w, 20}, {3, 15, 125}, {6, 15, 230}};
    for (const Case &c : cases) {
        const auto a = flow->layoutAttributesForItem({0, c.item});
        ASSERT_TRUE(a);
        EXPECT_NEAR(a->frame.x(), c.x, 0.01) << c.item;
        EXPECT_NEAR(a->frame.y(), c.y, 0.01) << c.item;
    }
    EXPECT_NEAR(v->contentSize().height(), 20 + 3 * 105 + 15, 0.01);
    // The last line starts at 230, within the view's height of 330, so all seven items have cells
    // although the content is 350 high.
    EXPECT_EQ(v->visibleCells().size(), 7);
}

TEST_F(CollectionViewTest, HorizontalStripPlacesCardsSideBySideAndReusesThem) {
    auto layout = std::make_unique<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::Horizontal);
    layout->setItemSize(QSizeF(260, 420));
    layout->setSectionInset(QMarginsF(60, 0, 60, 0));
    layout->setMinimumInteritemSpacing(15);
    layout->setMinimumLineSpacing(15);
    items.count = 200;
    auto *v = make(std::move(layout), QSize(375, 420));
    v->setAlwaysBounceHorizontal(true);
    v->reloadData();
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(flow->layoutAttributesForItem({0, i})->frame.x(), 60 + i * 275.0);
    // 60 + 52000 + 2985 + 60 = 55105: 200 cards have 199 gaps between them.
    EXPECT_DOUBLE_EQ(v->contentSize().width(), 60 + 200 * 260 + 199 * 15 + 60);

    // Steps of 90 are shorter than a card, so the strip also stops where cards are partly in view.
    for (qreal x = 0; x <= v->maximumContentOffset().x(); x += 90) {
        v->setContentOffset(QPointF(x, 0));
        releasePending();
        // Counts the cells that exist at all, in view or kept for reuse. Without a bound it would
        // grow with the distance scrolled.
        const int alive = int(v->findChildren<ui::CollectionViewCell *>().size());
        ASSERT_LE(alive, int(v->visibleCells().size()) + ui::CollectionView::kReusePoolLimit);
        for (ui::CollectionViewCell *c : v->visibleCells()) {
            // A reused cell must carry the number of the item it stands for now, not that of its
            // earlier one.
            EXPECT_EQ(static_cast<ItemCell *>(c)->label->text(),
                      QString::number(v->indexPathForCell(c)->item()));
        }
    }
}

TEST_F(CollectionViewTest, PagingSnapsADragToTheNextPageAndTapsSelect) {
    auto layout = std::make_unique<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::Horizontal);
    layout->setItemSize(QSizeF(375, 200));
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    items.count = 4;
    auto *v = make(std::move(layout), QSize(375, 200));
    v->setPagingEnabled(true);
    v->reloadData();
    // The view starts at y = 100 in the window, so y = 200 is inside it. The drag moves 200, more
    // than half of the 375 page (187.5); the next one moves 50 and falls short.
    drag(window.get(), QPoint(300, 200), QPoint(100, 200));
    ASSERT_TRUE(waitForAnimations());
    EXPECT_DOUBLE_EQ(v->contentOffset().x(), 375) << "past half a page: the next one";
    drag(window.get(), QPoint(300, 200), QPoint(250, 200));
    ASSERT_TRUE(waitForAnimations());
    EXPECT_DOUBLE_EQ(v->contentOffset().x(), 375) << "a short drag springs back";
    EXPECT_TRUE(items.selected.isEmpty());

    // Item 1 fills the page now in view. The drags before it must not have selected anything, so
    // it is the sole entry.
    tap(v->cellForItem({0, 1}));
    EXPECT_EQ(items.selected, (QList<IndexPath>{{0, 1}}));
    EXPECT_EQ(v->indexPathForSelectedItem(), (IndexPath{0, 1}));
}

} // namespace
