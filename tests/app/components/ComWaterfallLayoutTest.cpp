/*
 * Feeds item sizes to a waterfall layout and compares the resulting frames with values worked out
 * by hand. Sizes acts as both the collection view's data source and the layout's delegate, so one
 * set of lists drives the item counts and the geometry. build() connects the layout, the view and
 * these lists and ends with a reload; later changes to the lists need another reloadData before
 * frames are read. Positions are read from the layout itself through frame() and the attribute
 * queries.
 */
#include "app/components/ComWaterfallLayout.h"
#include "app/components/ComWaterfallLayoutDelegate.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewCell.h"
#include "platform/ui/lists/CollectionViewDataSource.h"
#include "platform/ui/screens/Window.h"
#include "support/UiTestSupport.h"

using namespace testsupport;
using ui::IndexPath;

namespace {

// Sections of item sizes, with optional header and footer heights.
class Sizes : public ui::CollectionViewDataSource, public ComWaterfallLayoutDelegate {
public:
    // Indexed by section, then item. An empty inner list is a section without items, which still
    // takes part in the layout.
    QList<QList<QSizeF>> sections;
    // Without a value the delegate answers nothing, and the layout then makes no header at all,
    // rather than one of height zero.
    std::optional<qreal> headerHeight;
    std::optional<qreal> footerHeight;

    int numberOfSections(ui::CollectionView *) override { return int(sections.size()); }
    int numberOfItems(ui::CollectionView *, int s) override { return int(sections[s].size()); }
    ui::CollectionViewCell *cellForItem(ui::CollectionView *v, const IndexPath &ip) override {
        return v->dequeueReusableCell(QStringLiteral("Item"), ip);
    }
    QSizeF sizeForItem(ui::CollectionView *, ComWaterfallLayout *, const IndexPath &ip) override {
        return sections[ip.section][ip.item()];
    }
    std::optional<QSizeF> referenceSizeForHeader(ui::CollectionView *, ComWaterfallLayout *,
                                                 int) override {
        // 500 is wider than the 375 view on purpose for the check: the header's expected width is
        // 375, while the footer's 100 stays as given.
        return headerHeight ? std::optional(QSizeF(500, *headerHeight)) : std::nullopt;
    }
    std::optional<QSizeF> referenceSizeForFooter(ui::CollectionView *, ComWaterfallLayout *,
                                                 int) override {
        return footerHeight ? std::optional(QSizeF(100, *footerHeight)) : std::nullopt;
    }
};

class ComWaterfallLayoutTest : public ScreenTest {
protected:
    // Insets follow the QMarginsF order: left, top, right, bottom. The spacings are set before the
    // view exists, so its first pass already uses them.
    void build(const QMarginsF &inset = {}, qreal itemSpacing = 0, qreal lineSpacing = 0) {
        auto owned = std::make_unique<ComWaterfallLayout>();
        // The view takes ownership of the layout below; this plain pointer stays valid only as
        // long as the view lives.
        layout = owned.get();
        layout->setDelegate(&sizes);
        layout->setSectionInset(inset);
        layout->setItemSpacing(itemSpacing);
        layout->setLineSpacing(lineSpacing);
        view = new ui::CollectionView(std::move(owned), window.get());
        view->setGeometry(0, 0, 375, 600);
        view->registerClass<ui::CollectionViewCell>(QStringLiteral("Item"));
        view->setDataSource(&sizes);
        view->show();
        view->reloadData();
    }
    QRectF frame(int section, int item) const {
        const auto a = layout->layoutAttributesForItem(IndexPath::forItem(item, section));
        // A missing item gives a rectangle that no expected frame equals, so the comparison fails
        // instead of reading an empty optional.
        return a ? a->frame : QRectF(-1, -1, -1, -1);
    }
    static QList<QSizeF> items(int count, QSizeF size) { return QList<QSizeF>(count, size); }

    Sizes sizes;
    ComWaterfallLayout *layout = nullptr;
    ui::CollectionView *view = nullptr;
};

// In the second case items start at 15, 15 + 100 + 10 = 125 and 235. The next would run from 345
// to 445, past the right limit of 375 - 15 = 360, so it starts a row at 40 + 5 = 45. In the last
// case 300 + 200 passes 375, and the new row starts at 20, the bottom of the second item, although
// the first reaches down to 80.
TEST_F(ComWaterfallLayoutTest, RowsWrapWhereTheNextItemWouldPassTheAvailableWidth) {
    struct Case {
        const char *name;
        QMarginsF inset;
        qreal itemSpacing;
        qreal lineSpacing;
        QList<QSizeF> sizes;
        QList<QRectF> frames;
    } const cases[] = {
        {"no insets: three of 100 per row (the fourth would end at 400)",
         {},
         0,
         0,
         items(4, {100, 40}),
         {{0, 0, 100, 40}, {100, 0, 100, 40}, {200, 0, 100, 40}, {0, 40, 100, 40}}},
        {"insets 15: available 345, spacing 10; the fourth would end at 445",
         {15, 0, 15, 0},
         10,
         5,
         items(4, {100, 40}),
         {{15, 0, 100, 40}, {125, 0, 100, 40}, {235, 0, 100, 40}, {15, 45, 100, 40}}},
        {"an item wider than the available width is narrowed to it",
         {15, 0, 15, 0},
         0,
         0,
         {{400, 30}, {50, 30}},
         {{15, 0, 345, 30}, {15, 30, 50, 30}}},
        {"a new row starts below the item placed last, not the row's tallest",
         {},
         0,
         0,
         {{200, 80}, {100, 20}, {200, 50}},
         {{0, 0, 200, 80}, {200, 0, 100, 20}, {0, 20, 200, 50}}},
    };
    for (const Case &c : cases) {
        // The sizes must be in place before build(), whose reload reads them.
        sizes.sections = {c.sizes};
        build(c.inset, c.itemSpacing, c.lineSpacing);
        for (int i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(frame(0, i), c.frames[i]) << c.name << ", item " << i;
        // The layout reports a height but no width, even though the items span several columns.
        EXPECT_EQ(layout->collectionViewContentSize().width(), 0) << c.name;
        // Frees the layout along with the view; layout and view are dangling until the next
        // build() sets them again.
        delete view;
    }
}

TEST_F(ComWaterfallLayoutTest, SectionsStackWithInsetsHeadersAndFooters) {
    sizes.sections = {items(2, {100, 40}), {}, items(1, {100, 30})};
    sizes.headerHeight = 20;
    sizes.footerHeight = 10;
    build({15, 5, 15, 7});
    // Section 0: header 0-20, items at 25, bottom 25 + 40 + 7 = 72, footer 72-82.
    // Section 1 (empty): header 82-102, then 102 + 5 + 40 (the last item's height) + 7 = 154,
    // footer 154-164. Section 2: header 164-184, item at 189, bottom 189 + 30 + 7 = 226, footer.
    EXPECT_EQ(frame(0, 0), QRectF(15, 25, 100, 40));
    EXPECT_EQ(frame(0, 1), QRectF(115, 25, 100, 40));
    EXPECT_EQ(frame(2, 0), QRectF(15, 189, 100, 30));
    struct Supplementary {
        QString kind;
        int section;
        QRectF frame;
    } const expected[] = {
        {ui::kCollectionElementKindSectionHeader, 0, {0, 0, 375, 20}},
        {ui::kCollectionElementKindSectionFooter, 0, {0, 72, 100, 10}},
        {ui::kCollectionElementKindSectionHeader, 1, {0, 82, 375, 20}},
        {ui::kCollectionElementKindSectionFooter, 1, {0, 154, 100, 10}},
        {ui::kCollectionElementKindSectionFooter, 2, {0, 226, 100, 10}},
    };
    for (const Supplementary &s : expected) {
        const auto a =
            layout->layoutAttributesForSupplementaryView(s.kind, IndexPath::forItem(0, s.section));
        ASSERT_TRUE(a) << s.kind.toStdString() << s.section;
        EXPECT_EQ(a->frame, s.frame) << s.kind.toStdString() << s.section;
    }
    // The last footer starts at 226 and is 10 high, which gives 236.
    EXPECT_EQ(layout->collectionViewContentSize(), QSizeF(0, 236));
    // Every element whatever the rectangle; cells only for the items.
    EXPECT_EQ(layout->layoutAttributesForElementsInRect(QRectF(0, 0, 1, 1)).size(), 3 + 6);
    // Two items, none and one make three cells; the six other elements are a header and a footer
    // for each of the three sections.
    EXPECT_EQ(view->visibleCells().size(), 3);
}

TEST_F(ComWaterfallLayoutTest, NoSectionOrNoHeaderAnswerPlacesNothingExtra) {
    build();
    // With no section, nothing is placed and the height stays 0.
    EXPECT_TRUE(layout->attributes().isEmpty());
    EXPECT_EQ(layout->collectionViewContentSize(), QSizeF(0, 0));

    sizes.sections = {items(1, {100, 40})};
    view->reloadData();
    ASSERT_EQ(layout->attributes().size(), 1);
    EXPECT_TRUE(layout->attributes().first().isItem());
    EXPECT_FALSE(layout->layoutAttributesForSupplementaryView(
        ui::kCollectionElementKindSectionHeader, IndexPath::forItem(0, 0)));
    // Remembered from the single item just placed; the next step depends on it.
    EXPECT_EQ(layout->lastHeight(), 40);

    // The last height outlives the pass: an empty list still moves down by it.
    sizes.sections = {{}};
    view->reloadData();
    // No inset, header or footer is set here, so the whole 40 comes from the item of the previous
    // pass.
    EXPECT_EQ(layout->collectionViewContentSize(), QSizeF(0, 40));
}

} // namespace
