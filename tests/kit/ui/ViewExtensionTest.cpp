/*
 * Builds views, images and navigation items directly, with no service or fixture, and compares
 * what the UI helpers make of them with plain values. The tests cover the search for the screen
 * above a view, the defaults of factory-made widgets, the stretching of an image, and the sizes,
 * insets and spacers worked out for buttons and bar items. They share no state. Widgets from the
 * factory are held in unique_ptr, so the test deletes them.
 */
#include "kit/ui/ViewExtension.h"
#include "kit/ui/ButtonImageTitleSpace.h"
#include "kit/ui/ImageExtension.h"
#include "kit/ui/NavigationItemMargin.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"

#include <QPainter>

namespace {

// The tree is the outer screen's view, then cell, then label and the inner screen's view side by
// side. The search starts at the parent of the given view, which is why inner.view() yields outer
// and a screen view with nothing above it yields null.
TEST(ViewExtensionTest, ViewControllerIsTheScreenOfTheNearestScreenViewAbove) {
    ui::ViewController outer;
    ui::ViewController inner;
    auto *cell = new ui::View(outer.view());
    auto *label = new ui::View(cell);
    inner.view()->setParent(cell);

    EXPECT_EQ(ViewExtension::viewController(label), &outer);
    EXPECT_EQ(ViewExtension::viewController(cell), &outer);
    EXPECT_EQ(ViewExtension::viewController(inner.view()), &outer)
        << "a screen's own view finds the screen above, not itself";
    EXPECT_EQ(ViewExtension::viewController(outer.view()), nullptr);
    ui::View detached;
    EXPECT_EQ(ViewExtension::viewController(&detached), nullptr);
}

// Empty names are valid input: the widgets are still made, with a null image.
TEST(ViewExtensionTest, FactoryWithEmptyImageNamesShowsNoImage) {
    std::unique_ptr<ui::Button> button(UIKitFactory::buttonWithImage({}, {}, nullptr, {}));
    EXPECT_TRUE(button->currentImage().isNull());
    std::unique_ptr<ui::ImageView> image(UIKitFactory::imageViewWithNamed({}));
    EXPECT_TRUE(image->image().isNull());
    EXPECT_EQ(image->contentMode(), ui::ImageView::ContentMode::ScaleToFill);
}

// The style passed in is kept, here Grouped; the hidden scroll indicators and the clear background
// come from the factory. The source is declared before the table and so outlives it, which matters
// because the table refers to it by pointer.
TEST(ViewExtensionTest, FactoryTableIsPlainAndClear) {
    struct Source : ui::TableViewDataSource, ui::TableViewDelegate {
        int numberOfRows(ui::TableView *, int) override { return 0; }
        ui::TableViewCell *cellForRow(ui::TableView *, const ui::IndexPath &) override {
            return nullptr;
        }
    } source;
    std::unique_ptr<ui::TableView> table(
        UIKitFactory::tableViewWithStyle(ui::TableView::Style::Grouped, &source, &source));
    EXPECT_EQ(table->style(), ui::TableView::Style::Grouped);
    EXPECT_EQ(table->delegate(), &source);
    EXPECT_EQ(table->dataSource(), &source);
    EXPECT_FALSE(table->showsHorizontalScrollIndicator());
    EXPECT_FALSE(table->showsVerticalScrollIndicator());
    EXPECT_EQ(table->backgroundColor(), QColor(Qt::transparent));
}

// A 10 x 6 image, red on its left half and blue on its right: caps of 5 and 3 points; drawn
// wider, the left cap stays 5 red points and the one-point strip after it stretches.
TEST(ViewExtensionTest, ResizedImageKeepsItsCapsAndStretchesTheMiddle) {
    QImage source(10, 6, QImage::Format_ARGB32);
    source.fill(Qt::blue);
    // The temporary painter ends with this statement, so it has let go of the image before the
    // image is read.
    QPainter(&source).fillRect(0, 0, 5, 6, Qt::red);
    // The caps are half of each side: 10 / 2 = 5 and 6 / 2 = 3.
    const ImageExtension::ResizableImage resizable = ImageExtension::resizable(source);
    EXPECT_EQ(resizable.leftCapWidth, 5);
    EXPECT_EQ(resizable.topCapHeight, 3);

    QImage drawn(40, 20, QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter painter(&drawn);
        resizable.draw(painter, drawn.rect());
    }
    // The rows fall in the top cap, the stretched middle and the bottom. Column 4 is the last of
    // the left cap, column 5 the first of the stretched strip, which repeats the blue source
    // column 5, and column 39 is the right edge.
    for (const int y : {0, 10, 19}) {
        EXPECT_EQ(QColor(drawn.pixel(4, y)), QColor(Qt::red)) << y;
        EXPECT_EQ(QColor(drawn.pixel(5, y)), QColor(Qt::blue)) << y;
        EXPECT_EQ(QColor(drawn.pixel(39, y)), QColor(Qt::blue)) << y;
    }
    EXPECT_TRUE(ImageExtension::resizedImage(QStringLiteral("no-such-image")).image.isNull());
}

TEST(ViewExtensionTest, BarItemSizeRule) {
    std::unique_ptr<ui::BarButtonItem> item(UIKitFactory::itemWithImage(
        QStringLiteral("all_return"), QStringLiteral("all_return"), nullptr, {}));
    // 12 points wide + 20 is below the minimum of 35.
    EXPECT_EQ(item->customView()->geometry(), QRect(0, 0, 35, 40));
}

// The image is 20 x 10 and the spacing 6, so half of it, 3, goes to each side. In style 0 the
// title moves by the image's width, -20, and by -10 - 3 at the bottom, while the image moves by
// the title's size. The title's size depends on the font, so it is measured and not written down.
// Style 7 follows style 3 on the same button: its zero insets show that an unknown style clears
// what was set before.
TEST(ViewExtensionTest, ImageTitleSpaceInsets) {
    ui::Button button;
    button.setImage(ui::Image::withColor(Qt::red, QSizeF(20, 10)));
    button.setTitle(QStringLiteral("x"));
    const qreal w = button.titleSize().width(), h = button.titleSize().height();
    // (style, expected title insets, expected image insets) as QMarginsF (left, top, right,
    // bottom).
    struct Case {
        int style;
        QMarginsF title, image;
    } cases[] = {
        {0, {-20, 0, 0, -10 - 3}, {0, -h - 3, -w, 0}},
        {1, {3, 0, -3, 0}, {-3, 0, 3, 0}},
        {2, {-20, -10 - 3, 0, 0}, {0, 0, -w, -h - 3}},
        {3, {-20 - 3, 0, 20 + 3, 0}, {w + 3, 0, -w - 3, 0}},
        {7, {}, {}},
    };
    for (const Case &c : cases) {
        ButtonImageTitleSpace::layoutButtonWithStyle(&button, c.style, 6);
        EXPECT_EQ(button.titleEdgeInsets(), c.title) << "style " << c.style;
        EXPECT_EQ(button.imageEdgeInsets(), c.image) << "style " << c.style;
    }
    // Image right of the title, 5 points apart.
    button.resize(100, 40);
    // This checks the resulting layout and not the insets: the halves of 2.5 add up to a gap of 5.
    ButtonImageTitleSpace::layoutButtonWithStyle(&button, 3, 5);
    EXPECT_NEAR(button.imageRect().left() - button.titleRect().right(), 5, 0.01);
}

// A fixed-space item goes in front of the real one. Its width is the margin as given on the left,
// -2, and the negated margin on the right, where 4 becomes -4. A null item gives an empty list, so
// setting it also removes the items that were there.
TEST(ViewExtensionTest, FixedSpaceItems) {
    ui::NavigationItem nav;
    EXPECT_TRUE(NavigationItemMargin::barButtonItems(nullptr, 10).isEmpty());
    NavigationItemMargin::setLeftBarButtonItem(&nav, new ui::BarButtonItem(new ui::Button), -2);
    ASSERT_EQ(nav.leftBarButtonItems().size(), 2);
    EXPECT_TRUE(nav.leftBarButtonItems().at(0)->isFixedSpace());
    EXPECT_EQ(nav.leftBarButtonItems().at(0)->width(), -2);
    NavigationItemMargin::setRightBarButtonItem(&nav, new ui::BarButtonItem(new ui::Button), 4);
    EXPECT_EQ(nav.rightBarButtonItems().at(0)->width(), -4);
    NavigationItemMargin::setLeftBarButtonItem(&nav, nullptr, 10);
    EXPECT_TRUE(nav.leftBarButtonItems().isEmpty());
}

} // namespace
