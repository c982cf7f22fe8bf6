/*
 * Checks that a sliding menu takes its titles and pages from a data source, and that an image and
 * title cell shows a record. Pages supplies three titles, reuses or creates a page controller on
 * request and records what it is told, while Silent supplies nothing. A test sets the source and
 * reloads, because the menu's content is compared after reloadData. The paging behaviour is then
 * examined through the menu's inner controller and its bar.
 */
#include "app/components/ComSlideMenuView.h"
#include "app/components/ComImageTitleCell.h"
#include "app/components/ComSlideMenuDataSource.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/UiTestSupport.h"

using namespace testsupport;

namespace {

class Page : public ui::ViewController {};

class Pages : public ComSlideMenuDataSource {
public:
    QStringList titles{QStringLiteral("酒店"), QStringLiteral("购物"), QStringLiteral("旅游")};
    // Page numbers in the order they were reported, so last() is the page shown most recently.
    QList<int> appeared;
    QList<int> selected;
    int made = 0;

    std::optional<QStringList> menuTitles(ComSlideMenuView *) override { return titles; }
    // Asks the menu for a page it can reuse first; made counts just the pages created here.
    ui::ViewController *viewControllerAtPage(ComSlideMenuView *menu, int) override {
        if (auto *page = menu->dequeueReusablePageWithIdentifier(QStringLiteral("Page")))
            return page;
        ++made;
        return new Page;
    }
    void viewDidAppear(ComSlideMenuView *, ui::ViewController *, int page) override {
        appeared.append(page);
    }
    void didSelectItemAtIndex(ComSlideMenuView *, int index) override { selected.append(index); }
};

// Overrides nothing, so the base class's own answers are what the menu gets.
class Silent : public ComSlideMenuDataSource {};

class ComSlideMenuViewTest : public ScreenTest {
protected:
    // The source is set before the reload that reads it, and the layout is forced so that bar
    // buttons have their places before a test taps them. The window is the menu's parent and owns
    // it.
    ComSlideMenuView *make(ComSlideMenuDataSource *source) {
        auto *menu = new ComSlideMenuView(window.get());
        menu->setGeometry(0, 0, 375, 500);
        menu->setDataSource(source);
        menu->show();
        menu->reloadData();
        menu->layoutIfNeeded();
        return menu;
    }
};

TEST_F(ComSlideMenuViewTest, TitlesPagesAndDefaultButtonsComeFromTheDataSource) {
    Pages pages;
    ComSlideMenuView *menu = make(&pages);
    ui::PagedMenuController *controller = menu->magicController();
    EXPECT_EQ(menu->titles(), pages.titles);
    EXPECT_EQ(controller->pageCount(), 3);
    // 30 is the height before setMenuHeight is called; further down it becomes 44 without another
    // reload.
    EXPECT_EQ(controller->menuBarHeight(), 30);
    ui::PagedMenuBar *bar = controller->menuBar();
    ASSERT_EQ(bar->count(), 3);
    ui::Button *second = bar->itemAt(1);
    EXPECT_EQ(second->title(), QStringLiteral("购物"));
    EXPECT_EQ(second->titleFont().pixelSize(), 13);
    EXPECT_FALSE(bar->separator()->isVisible());
    ASSERT_NE(controller->pageAt(0), nullptr);
    EXPECT_TRUE(pages.appeared.contains(0));

    tap(second);
    // Exactly one entry: showing page 0 at the start was an appearance, not a selection.
    EXPECT_EQ(pages.selected, QList<int>({1}));
    EXPECT_EQ(controller->currentPage(), 1);
    EXPECT_EQ(pages.appeared.last(), 1);

    menu->setMenuHeight(44);
    menu->setScrollEnabled(false);
    EXPECT_EQ(controller->menuBarHeight(), 44);
    EXPECT_FALSE(controller->isSwitchEnabled());
}

TEST_F(ComSlideMenuViewTest, ADataSourceThatGivesNothingLeavesAnEmptyBarAndKeepsOldTitles) {
    Silent silent;
    ComSlideMenuView *menu = make(&silent);
    EXPECT_TRUE(menu->titles().isEmpty());
    EXPECT_EQ(menu->magicController()->pageCount(), 0);
    EXPECT_EQ(menu->magicController()->menuBar()->count(), 0);

    // Loads three titles first, so that the switch back to the silent source has an old list to
    // keep.
    Pages pages;
    menu->setDataSource(&pages);
    menu->reloadData();
    menu->setDataSource(&silent);
    menu->reloadData();
    EXPECT_EQ(menu->titles(), pages.titles); // the last list supplied stays
}

// The second record has empty image names, so both pictures from the first must go. A cell that
// skipped empty names would show the old icons beside the new title.
TEST(ComImageTitleCellTest, ShowsTheRecordAndReplacesAllOfItOnReuse) {
    ComImageTitleCell cell;
    cell.resize(375, 50);
    ComImageTitleDM first{
        {}, QStringLiteral("all_enter"), QStringLiteral("all_enter"), QStringLiteral("关于我们")};
    cell.setDmCommon(first);
    EXPECT_EQ(cell.labTitle()->text(), QStringLiteral("关于我们"));
    EXPECT_FALSE(cell.imgvIcon()->image().isNull());
    EXPECT_FALSE(cell.imgvDetail()->image().isNull());

    cell.setDmCommon(ComImageTitleDM{{}, QString(), QString(), QStringLiteral("帮助")});
    EXPECT_EQ(cell.labTitle()->text(), QStringLiteral("帮助"));
    EXPECT_TRUE(cell.imgvIcon()->image().isNull());
    EXPECT_TRUE(cell.imgvDetail()->image().isNull());
    EXPECT_EQ(cell.dmCommon().title, QStringLiteral("帮助"));
}

} // namespace
