/*
 * Drives a paged menu and a carousel through simulated taps, drags and a hand-moved clock, then
 * checks what they show and report. The menu controller pulls titles, items and pages from one
 * Menu object and reports picks and appearances back to it, so the tests compare that object's
 * lists with the controller's own state. The carousel reports through two handlers that fill lists
 * in its fixture. Wherever a page has to settle, the tests wait for the animations first, because
 * index and selection are checked in their settled state.
 */
#include "platform/ui/images/ImageView.h"
#include "platform/ui/paging/CarouselView.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/paging/PagedMenuDataSource.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "support/UiTestSupport.h"

#include <QTemporaryDir>
#include <QTimer>

using namespace testsupport;

namespace {

// A page that can be told apart by its index and counted by its constructions. The index is
// written by Menu::pageAt and turned into text when the page is about to appear.
class ListPage : public ui::ViewController {
    Q_OBJECT
public:
    int shownIndex = -1;
    int appeared = 0;
    // Static, so it runs on from test to test; a test that counts pages has to zero it before
    // making its menu.
    static inline int made = 0;
    ListPage() { ++made; }

protected:
    void viewDidLoad() override {
        auto *label = new ui::Label(view());
        label->setObjectName(QStringLiteral("pageLabel"));
        label->setGeometry(20, 20, 200, 30);
        view()->setBackgroundColor(Qt::white);
    }
    // The text is written here and not in viewDidLoad because pageAt may give a used page a new
    // index between two appearances. Index 4 reads 第5页.
    void viewWillAppear(bool) override {
        ++appeared;
        view()
            ->findChild<ui::Label *>(QStringLiteral("pageLabel"))
            ->setText(QStringLiteral("第%1页").arg(shownIndex + 1));
    }
};

// Adds no behaviour; what matters is that it is a separate class. Its Q_OBJECT gives it a
// meta-object of its own, which qobject_cast needs to tell it from a ListPage.
class OtherPage : public ui::ViewController {
    Q_OBJECT
};

// Plays both roles for the controller, so one object holds what the menu is fed and what it
// reported. A test changes the fields first and then switches page or reloads, since the
// controller sees a change only when it asks again.
class Menu : public ui::PagedMenuDataSource, public ui::PagedMenuDelegate {
public:
    QStringList titles{QStringLiteral("美食"), QStringLiteral("酒店"), QStringLiteral("景点"),
                       QStringLiteral("购物"), QStringLiteral("交通")};
    // -1 equals no index, so every page is a ListPage until a test names another place.
    int otherAt = -1;
    // Items styled by the data source in these colours (normal, selected) instead of the bar.
    std::optional<std::pair<QColor, QColor>> itemColors;
    // Kept apart because a page can appear without a pick, as after the first load or a swipe.
    QList<int> picked, appeared;
    QList<ui::ViewController *> handedOut;
    QStringList menuTitles(ui::PagedMenuController *) override { return titles; }
    ui::Button *menuItem(ui::PagedMenuController *menu, int index) override {
        // Without colours no item is supplied, and the title is styled by the bar from its own
        // fonts and colours.
        if (!itemColors)
            return nullptr;
        // An item may come back from earlier use, so the title and the colours of both states are
        // set each time; otherwise an old colour pair could survive a reload.
        ui::Button *item = menu->menuBar()->dequeueReusableItem(QStringLiteral("item"));
        // value() yields an empty string for an index outside the list, where operator[] would
        // assert.
        item->setTitle(titles.value(index));
        item->setTitleColor(itemColors->first);
        item->setTitleColor(itemColors->second, ui::Button::Selected);
        return item;
    }
    // Asks for a used page of the wanted class and builds one only when none is waiting. The
    // ListPage count in the tests depends on this order.
    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override {
        ui::ViewController *vc;
        if (index == otherAt) {
            vc = menu->dequeueReusablePage<OtherPage>();
            if (!vc)
                vc = new OtherPage;
        } else {
            auto *page = menu->dequeueReusablePage<ListPage>();
            if (!page)
                page = new ListPage;
            // Set on new and reused pages alike, and before the page is returned, because
            // viewWillAppear reads it.
            page->shownIndex = index;
            vc = page;
        }
        handedOut.append(vc);
        return vc;
    }
    void didSelectItem(ui::PagedMenuController *, int index) override { picked.append(index); }
    void pageDidAppear(ui::PagedMenuController *, ui::ViewController *, int index) override {
        appeared.append(index);
    }
};

// Holds the Menu that each controller made in a test talks to. Its lists and titles carry over
// when a test calls makeMenu again.
class PagedMenuTest : public ScreenTest {
protected:
    // Builds a menu with a fixed look that the geometry and colour checks rely on. Data source and
    // delegate are in place before the controller becomes the window's root, and reloadData runs
    // last, so the pages are built inside the window with all settings applied.
    ui::PagedMenuController *makeMenu() {
        auto *menu = new ui::PagedMenuController;
        menu->setDataSource(&data);
        menu->setDelegate(&data);
        menu->setMenuBarHeight(50);
        ui::PagedMenuBar *bar = menu->menuBar();
        bar->setSliderColor(QColor(255, 192, 66));
        bar->setSliderHeight(4);
        bar->setSliderWidth(22);
        // Negative lifts the slider: in a bar 50 high its lower edge lies at 50 - 4 = 46.
        bar->setSliderOffset(-4);
        bar->setItemSpacing(20);
        bar->setNormalFont(ui::Font::named(QStringLiteral("PingFangSC-Regular"), 16));
        bar->setSelectedFont(ui::Font::named(QStringLiteral("PingFangSC-Medium"), 16));
        bar->setNormalColor(QColor(153, 153, 153));
        bar->setSelectedColor(QColor(51, 51, 51));
        bar->setSeparatorHidden(true);
        window->setRootViewController(menu);
        menu->reloadData();
        return menu;
    }
    Menu data;
};

TEST_F(PagedMenuTest, PagesAreLoadedNearTheCurrentOneAndReusedByClass) {
    ListPage::made = 0;
    auto *menu = makeMenu();
    EXPECT_EQ(menu->currentPage(), 0);
    EXPECT_EQ(data.appeared, (QList<int>{0}));
    // Resting on page 0 builds that page alone; its neighbour is not made ahead of time.
    EXPECT_EQ(ListPage::made, 1);

    // The jump from 0 to 4 frees page 0, and the same object comes back as page 4. That is why the
    // count stays at 1 while shownIndex changes to 4.
    menu->switchToPage(4, false);
    EXPECT_EQ(menu->currentPage(), 4);
    EXPECT_FALSE(menu->pageAt(0)) << "a far page waits for reuse";
    auto *page4 = qobject_cast<ListPage *>(menu->pageAt(4));
    ASSERT_TRUE(page4);
    EXPECT_EQ(ListPage::made, 1) << "page 4 reuses the page of index 0";
    EXPECT_EQ(page4->shownIndex, 4);
    EXPECT_TRUE(page4->isOnScreen());
    EXPECT_EQ(menu->menuBar()->selectedIndex(), 4);

    // A page of another class is never handed a ListPage.
    data.otherAt = 2;
    // otherAt is read when the page is asked for, so it is set before the switch. Index 2 has not
    // been loaded until now, so pageAt must run for it.
    menu->switchToPage(2, false);
    EXPECT_TRUE(qobject_cast<OtherPage *>(menu->pageAt(2)));
}

TEST_F(PagedMenuTest, BarTapsAndSwipesSwitchPages) {
    auto *menu = makeMenu();
    ui::PagedMenuBar *bar = menu->menuBar();
    tap(bar->itemAt(1));
    EXPECT_EQ(data.picked, (QList<int>{1}));
    EXPECT_EQ(menu->currentPage(), 1);
    // Page 1 starts one page width along, and a page is 375 wide here.
    EXPECT_DOUBLE_EQ(menu->contentScrollView()->contentOffset().x(), 375);
    EXPECT_TRUE(bar->itemAt(1)->isSelected());
    EXPECT_FALSE(bar->itemAt(0)->isSelected());
    // The slider: 22 wide, 4 high, 4 above the bar's bottom, under the selected title.
    const QRect slider = bar->slider()->geometry().translated(
        bar->slider()->parentWidget()->mapTo(bar, QPoint(0, 0)));
    EXPECT_EQ(slider.size(), QSize(22, 4));
    // QRect::bottom() is the last row inside the rectangle, one less than its edge, hence the + 1.
    EXPECT_EQ(slider.bottom() + 1, 50 - 4);
    EXPECT_NEAR(slider.center().x(), bar->itemAt(1)->geometry().center().x(), 1);

    // 240 of 375 pixels to the left is about 0.64 of a page, past halfway, so page 2 follows page
    // 1.
    drag(window.get(), QPoint(300, 400), QPoint(60, 400));
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(menu->currentPage(), 2);
    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_EQ(data.picked, (QList<int>{1})) << "a swipe is no bar pick";

    // Page 2 is showing when only indexes 0 and 1 remain, so the reload has to fall back to the
    // last one, 1.
    data.titles = {QStringLiteral("美食"), QStringLiteral("酒店")};
    menu->reloadData();
    EXPECT_EQ(menu->currentPage(), 1) << "clamped to the titles now given";
    EXPECT_EQ(bar->count(), 2);
}

// Gives the centre in the bar's coordinates, whatever widget the slider sits in. QRectF keeps the
// true middle: for a width of 22 it is left + 11, while QRect would give left + 10.
QPointF sliderCentre(ui::PagedMenuBar *bar) {
    return QRectF(bar->slider()->geometry())
        .translated(bar->slider()->parentWidget()->mapTo(bar, QPoint(0, 0)))
        .center();
}

// Uses the item's geometry as it stands, in its parent's coordinates. It can be compared with
// sliderCentre only while that parent is not shifted sideways against the bar.
qreal itemCentre(ui::PagedMenuBar *bar, int index) {
    return QRectF(bar->itemAt(index)->geometry()).center().x();
}

// Blends each channel in a straight line, a at t = 0 and b at t = 1. From 51 to 153 at 0.25 it
// gives 51 + 25.5 = 76.5. Keep t within 0 to 1, so that the channels stay in the range fromRgbF
// accepts.
QColor mid(const QColor &a, const QColor &b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// One step of tolerance per channel absorbs rounding, since a blend such as 76.5 may be shown as
// 76 or 77. The last argument names the item in a failure.
void expectColor(const QColor &shown, const QColor &wanted, const char *what) {
    EXPECT_NEAR(shown.red(), wanted.red(), 1) << what;
    EXPECT_NEAR(shown.green(), wanted.green(), 1) << what;
    EXPECT_NEAR(shown.blue(), wanted.blue(), 1) << what;
}

// While pages are dragged, the drag-following bar moves its slider and blends the two titles'
// colours in step, whoever styled the items; the settling bar shows nothing until the page
// has settled. Either way the selection moves only then.
TEST_F(PagedMenuTest, SwitchStylesShowADragOnTheBar) {
    // The same values makeMenu gives the bar; change them in both places.
    const QColor barNormal(153, 153, 153), barSelected(51, 51, 51);
    const struct {
        ui::PagedMenuController::SwitchStyle style;
        bool customItems;
    } cases[] = {
        {ui::PagedMenuController::SwitchStyle::OnSettle, false},
        {ui::PagedMenuController::SwitchStyle::FollowsDrag, false},
        {ui::PagedMenuController::SwitchStyle::FollowsDrag, true},
    };
    for (const auto &c : cases) {
        const bool follows = c.style == ui::PagedMenuController::SwitchStyle::FollowsDrag;
        SCOPED_TRACE(testing::Message() << "follows " << follows << " custom " << c.customItems);
        // Has to come before makeMenu, whose reloadData already asks for the items.
        if (c.customItems)
            data.itemColors = std::pair{QColor(200, 0, 0), QColor(0, 0, 200)};
        const QColor normal = c.customItems ? data.itemColors->first : barNormal;
        const QColor selected = c.customItems ? data.itemColors->second : barSelected;
        auto *menu = makeMenu();
        // A new controller follows the drag without being told to; the style of the case is set
        // after this check.
        EXPECT_EQ(menu->switchStyle(), ui::PagedMenuController::SwitchStyle::FollowsDrag);
        menu->setSwitchStyle(c.style);
        ui::PagedMenuBar *bar = menu->menuBar();
        ui::ScrollView *pages = menu->contentScrollView();
        // Measured at rest, as the two ends between which the slider is expected to move.
        const qreal first = itemCentre(bar, 0), second = itemCentre(bar, 1);

        pages->beginDragging(QPointF(300, 400));
        for (qreal t : {0.25, 0.5, 0.75}) {
            SCOPED_TRACE(t);
            // The finger's position is absolute: at t = 0.25 it is 300 - 93.75 = 206.25, which
            // moves the pages by a quarter of their width.
            pages->dragTo(QPointF(300 - 375 * t, 400));
            // With 0 the same checks below demand a slider still under the first title and
            // unblended colours, which is what the settling style promises.
            const qreal shown = follows ? t : 0;
            EXPECT_NEAR(sliderCentre(bar).x(), first + (second - first) * shown, 1);
            // Items 0 and 1 blend in opposite directions; item 2 takes no part and keeps the
            // normal colour.
            expectColor(bar->itemAt(0)->currentTitleColor(), mid(selected, normal, shown), "0");
            expectColor(bar->itemAt(1)->currentTitleColor(), mid(normal, selected, shown), "1");
            expectColor(bar->itemAt(2)->currentTitleColor(), normal, "2");
            EXPECT_EQ(bar->selectedIndex(), 0);
        }
        // Back again and let go short of halfway: the bar returns with the drag.
        pages->dragTo(QPointF(300 - 375 * 0.3, 400));
        // 0.3 of a page is 112.5 pixels, less than half of 375, so page 0 stays current.
        pages->endDragging(QPointF());
        ASSERT_TRUE(waitForAnimations());
        EXPECT_EQ(menu->currentPage(), 0);
        EXPECT_NEAR(sliderCentre(bar).x(), first, 1);
        expectColor(bar->itemAt(0)->currentTitleColor(), selected, "back: 0");
        expectColor(bar->itemAt(1)->currentTitleColor(), normal, "back: 1");

        // Past halfway the page settles on the next one, which then holds the selection.
        pages->beginDragging(QPointF(300, 400));
        pages->dragTo(QPointF(300 - 375 * 0.6, 400));
        // 0.6 of a page is 225 pixels, past the half at 187.5.
        pages->endDragging(QPointF());
        ASSERT_TRUE(waitForAnimations());
        EXPECT_EQ(menu->currentPage(), 1);
        EXPECT_EQ(bar->selectedIndex(), 1);
        EXPECT_NEAR(sliderCentre(bar).x(), second, 1);
        expectColor(bar->itemAt(0)->currentTitleColor(), normal, "settled: 0");
        expectColor(bar->itemAt(1)->currentTitleColor(), selected, "settled: 1");

        // Titles reloaded mid-drag keep the colours their maker gives them now.
        pages->beginDragging(QPointF(300, 400));
        pages->dragTo(QPointF(300 - 375 * 0.5, 400));
        if (c.customItems)
            data.itemColors = std::pair{QColor(0, 150, 0), QColor(0, 0, 0)};
        // The new pair is stored before reloadData, so the items are made with it. A blend left
        // over from the drag would show up as one of the old colours or a mixture.
        const QColor newNormal = c.customItems ? data.itemColors->first : normal;
        const QColor newSelected = c.customItems ? data.itemColors->second : selected;
        menu->reloadData();
        pages->endDragging(QPointF());
        ASSERT_TRUE(waitForAnimations());
        for (int i = 0; i < bar->count(); ++i) {
            SCOPED_TRACE(i);
            ui::Button *item = bar->itemAt(i);
            const bool isSelected = item->isSelected();
            EXPECT_EQ(isSelected, i == bar->selectedIndex());
            // currentTitleColor tells only the colour of the present state, so each item is
            // switched through both.
            for (bool selectedState : {false, true}) {
                item->setSelected(selectedState);
                expectColor(item->currentTitleColor(), selectedState ? newSelected : newNormal,
                            "reloaded");
            }
            // Puts back the state the bar had given the item, so the checks leave the selection as
            // they found it.
            item->setSelected(isSelected);
        }
        // Returns the shared Menu to items styled by the bar.
        data.itemColors.reset();
    }
}

// Checks only that a readable picture was written; its contents are not compared with anything.
TEST_F(PagedMenuTest, ScreenshotShowsChineseTitles) {
    auto *menu = makeMenu();
    menu->switchToPage(1, false);
    const QString path = renderToPng(window.get(), QStringLiteral("paged-menu"));
    EXPECT_FALSE(QImage(path).isNull());
}

// Supplies a carousel of three one-coloured pictures, so the colour of a pixel tells which item is
// in sight.
class CarouselTest : public ScreenTest {
protected:
    // Pictures of one colour each, as local files loaded through the image loader.
    QString picture(const QString &colour) {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(QColor(colour));
        // The colour's name is also the file's name, so asking for the same colour again rewrites
        // the same file. The files last as long as the fixture's temporary directory.
        const QString path = pictures.filePath(colour + QStringLiteral(".png"));
        image.save(path);
        return QUrl::fromLocalFile(path).toString();
    }
    ui::CarouselView *makeCarousel() {
        auto *c = new ui::CarouselView(window.get());
        c->setGeometry(0, 0, 375, 225);
        c->setImageURLStringsGroup({picture(QStringLiteral("red")),
                                    picture(QStringLiteral("green")),
                                    picture(QStringLiteral("blue"))});
        // Attached after the pictures are set, so both lists hold only what happens from here on.
        c->setPageChangeHandler([this](int i) { pages.append(i); });
        c->setItemTapHandler([this](int i) { taps.append(i); });
        // A child widget added to a window that is already visible stays hidden until it is shown.
        c->show();
        return c;
    }
    ManualClock clock;
    QTemporaryDir pictures;
    QList<int> pages, taps;
};

TEST_F(CarouselTest, AutoScrollsEveryFiveSecondsAndWrapsAround) {
    auto *c = makeCarousel();
    EXPECT_DOUBLE_EQ(c->autoScrollTimeInterval(), 5.0);
    // One millisecond short of the interval nothing may move; the next one completes the 5.0
    // seconds.
    clock.advance(4999);
    EXPECT_EQ(c->currentIndex(), 0);
    clock.advance(1);
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(c->currentIndex(), 1);
    // Each step settles before the clock moves on. With three pictures the index goes from 1 to 2
    // and then back to 0.
    for (int i = 0; i < 2; ++i) {
        clock.advance(5000);
        ASSERT_TRUE(waitForAnimations());
    }
    EXPECT_EQ(c->currentIndex(), 0);
    EXPECT_EQ(pages, (QList<int>{1, 2, 0}));
}

TEST_F(CarouselTest, TapReportsTheShownItemAndDragsPage) {
    auto *c = makeCarousel();
    // Moves to item 1 first, so the tap has to report the current index and could not pass with a
    // constant 0.
    clock.advance(5000);
    ASSERT_TRUE(waitForAnimations());
    tap(c);
    EXPECT_EQ(taps, (QList<int>{1}));

    drag(window.get(), QPoint(50, 100), QPoint(300, 100));
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(c->currentIndex(), 0) << "a drag to the right shows the previous item";
    EXPECT_TRUE(taps.size() == 1) << "a drag taps nothing";
    bool shownRed = false;
    // The picture may arrive after the page has settled. Several image views can exist at once;
    // the one in sight is visible with its left edge at x = 0.
    EXPECT_WAIT(
        [&] {
            for (auto *page : c->findChildren<ui::ImageView *>()) {
                if (page->isVisibleTo(c) && page->mapTo(c, QPoint(0, 0)).x() == 0 &&
                    !page->image().isNull())
                    return true;
            }
            return false;
        },
        3000);
    // Looks again once the picture is there, so a wrong colour fails apart from a picture that
    // never loaded. PNG is lossless, so the red can be compared exactly.
    for (auto *page : c->findChildren<ui::ImageView *>()) {
        if (page->isVisibleTo(c) && page->mapTo(c, QPoint(0, 0)).x() == 0)
            shownRed = page->image().pixelColor(0, 0) == QColor(Qt::red);
    }
    EXPECT_TRUE(shownRed) << "the page in sight shows item 0's picture";
}

TEST_F(CarouselTest, DotsFollowAlignmentAndOffset) {
    auto *c = makeCarousel();
    c->setPageControlAlignment(ui::CarouselView::PageControlAlignment::Center);
    const QRect centred = c->pageControlFrame();
    EXPECT_NEAR(centred.center().x(), 375 / 2.0, 1);
    c->setPageControlBottomOffset(20);
    // An offset of 20 raises the dots by exactly 20, so they stood at offset 0 before.
    EXPECT_EQ(c->pageControlFrame().bottom(), centred.bottom() - 20);
    c->setPageControlAlignment(ui::CarouselView::PageControlAlignment::Right);
    EXPECT_LT(375 - c->pageControlFrame().right(), 20);

    c->setImageURLStringsGroup({picture(QStringLiteral("red"))});
    // Four full intervals pass, so a timer still running would have had its chance to turn the
    // page.
    clock.advance(20000);
    EXPECT_EQ(c->currentIndex(), 0) << "one page does not scroll";
    EXPECT_FALSE(c->scrollView()->isScrollEnabled());
}

} // namespace

#include "PagedMenuAndCarouselTest.moc"
