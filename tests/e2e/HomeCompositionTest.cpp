/*
 * Launches the app with a fixed location and checks that each listed section of the home table is
 * filled with the cell class meant for it. The test waits until the parts that load separately
 * have arrived, then scrolls to the first row of one section after another and compares the cell's
 * class. At the end it taps the special-zone row and expects the zone on the home screen's own
 * navigation stack.
 */
#include "home/HomeBannerCell.h"
#include "home/HomeCardCell.h"
#include "home/HomeCardOptionCell.h"
#include "home/HomeHeaderCell.h"
#include "home/HomeLikeCell.h"
#include "home/HomeMainView.h"
#include "home/HomeOfferCell.h"
#include "home/HomeServiceCell.h"
#include "home/HomeSpecialCell.h"
#include "home/HomeSpecialController.h"
#include "home/HomeTitleCell.h"
#include "home/HomeViewController.h"
#include "kit/ui/ApplicationExtension.h"
#include "platform/services/LocationServices.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "support/OneFixSource.h"
#include "support/UiAppScreenTest.h"

using namespace testsupport;

namespace {

// The home screen of the launched app, with the cells the app composes into it.
class HomeCompositionTest : public AppScreenTest {
protected:
    // The location factory has to be in place before the base set-up launches the app, which may
    // ask for a position from then on.
    void SetUp() override {
        platform::LocationServices::setSourceFactory([](QObject *parent) {
            return new OneFixSource(parent, QGeoCoordinate(23.1017, 113.3631));
        });
        AppScreenTest::SetUp();
    }
    // In reverse order: the app goes first, then the factory is emptied, so no later test inherits
    // this position.
    void TearDown() override {
        AppScreenTest::TearDown();
        platform::LocationServices::setSourceFactory({});
    }
    // The cell of the row, scrolled on screen.
    ui::TableViewCell *shownCell(ui::TableView *table, const ui::IndexPath &ip) {
        // Scrolling without animation and laying out at once makes the cell available to the next
        // line.
        table->scrollToRow(ip, ui::TableView::ScrollPosition::Top, false);
        table->layoutIfNeeded();
        return table->cellForRow(ip);
    }
};

TEST_F(HomeCompositionTest, EverySectionShowsItsOwnCellAndTheSpecialRowOpensTheZone) {
    auto *home = qobject_cast<HomeViewController *>(ApplicationExtension::topViewController());
    ASSERT_TRUE(home);
    HomeMainView *main = home->mainView();
    ui::TableView *table = main->tableView();
    // The end of the refresh alone is not enough: the card rows and the special list are waited
    // for by their content, since rows of both are looked up below.
    ASSERT_WAIT([&] {
        return !table->refreshHeader()->isRefreshing() &&
               table->numberOfRows(HomeMainView::CardRowsSection) > 0 &&
               !main->categorySpecailDM().list.isEmpty();
    });

    const struct {
        int section;
        const QMetaObject *cell;
    } sections[] = {
        {HomeMainView::HeaderSection, &HomeHeaderCell::staticMetaObject},
        {HomeMainView::CategoryGridSection, &HomeBannerCell::staticMetaObject},
        {HomeMainView::SpecialSection, &HomeSpecialCell::staticMetaObject},
        {HomeMainView::ServiceGridSection, &HomeServiceCell::staticMetaObject},
        {HomeMainView::OfferSection, &HomeOfferCell::staticMetaObject},
        {HomeMainView::CardTitleSection, &HomeTitleCell::staticMetaObject},
        {HomeMainView::CardTabsSection, &HomeCardCell::staticMetaObject},
        {HomeMainView::CardRowsSection, &HomeCardOptionCell::staticMetaObject},
        {HomeMainView::LikeTitleSection, &HomeTitleCell::staticMetaObject},
        {HomeMainView::LikeSection, &HomeLikeCell::staticMetaObject},
    };
    for (const auto &s : sections) {
        SCOPED_TRACE(s.cell->className());
        const ui::IndexPath ip{s.section, 0};
        EXPECT_GT(main->heightForSection(s.section), 0) << "a plugged section takes its room";
        ui::TableViewCell *cell = shownCell(table, ip);
        ASSERT_TRUE(cell);
        // Comparing meta-objects demands the exact class, where a qobject_cast would accept a
        // subclass too.
        EXPECT_EQ(cell->metaObject(), s.cell) << cell->metaObject()->className();
        EXPECT_TRUE(cell->isVisible());
    }

    // A tap on the special-zone row opens the special zone over the home screen.
    ui::NavigationController *stack = home->navigationController();
    // The loop has left the table at its last section, so the row is scrolled back into view
    // before the tap.
    ui::TableViewCell *special = shownCell(table, {HomeMainView::SpecialSection, 0});
    ASSERT_TRUE(special);
    tap(special);
    waitForAnimations();
    EXPECT_TRUE(qobject_cast<HomeSpecialController *>(stack->topViewController()))
        << stack->topViewController()->metaObject()->className();
    // Two screens, home and the zone: the zone was pushed once and did not replace the home
    // screen.
    EXPECT_EQ(stack->viewControllers().size(), 2);
}

} // namespace
