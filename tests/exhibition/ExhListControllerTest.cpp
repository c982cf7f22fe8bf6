/*
 * Checks the venue row: its texts, its call button and how it lays out long names and addresses.
 * Two tests open the venue page with the sample data and work on a cell taken from its table,
 * while the reuse test drives a cell of its own. Calls are followed from the button through the
 * confirming alert to the URL opener, where a recorder catches the request.
 */
#include "ExhScreenTest.h"

#include "app/components/PhoneCall.h"
#include "exhibition/ExhListCell.h"
#include "exhibition/ExhListController.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/UrlOpenerRecorder.h"

using namespace testsupport;

namespace {

const QString kList = QStringLiteral("information/information-api/index");

class ExhListControllerTest : public ExhScreenTest {
protected:
    ExhListController *openVenues() {
        auto *page = new ExhListController;
        InformCategoryDM venues;
        venues.id = QStringLiteral("402");
        page->setCategoryDM(venues);
        push(page);
        // Waits for the sample's three rows and then for the header to settle, so that cells are
        // not fetched while the list is still refreshing.
        EXPECT_TRUE(waitUntil([&] { return page->listDM().list.size() == 3; }));
        EXPECT_TRUE(waitUntil([&] { return !page->listView()->refreshHeader()->isRefreshing(); }));
        return page;
    }
};

TEST_F(ExhListControllerTest, RowShowsTheVenueAndItsButtonCallsIt) {
    auto *page = openVenues();
    auto *cell = qobject_cast<ExhListCell *>(page->listView()->cellForRow({0, 1}));
    ASSERT_TRUE(cell);
    const InformListDM &venue = page->listDM().list.at(1);
    EXPECT_EQ(cell->nameLabel()->text(), venue.title);
    EXPECT_EQ(cell->addressLabel()->text(), venue.address);
    EXPECT_EQ(cell->phoneStr(), venue.phone);
    // The call below needs a number; without one, the alert would never appear and the failure
    // would point at the button.
    ASSERT_FALSE(venue.phone.isEmpty());
    EXPECT_EQ(cell->phoneBtn()->size(), QSize(40, 40));
    EXPECT_FALSE(cell->phoneBtn()->currentImage().isNull());

    // Created before the tap so that it is in place when the call is confirmed. It stays in force
    // until the test ends.
    UrlOpenerRecorder opener;
    tap(cell->phoneBtn());
    waitForAnimations();
    ASSERT_TRUE(alert()) << "the dialler asks first";
    EXPECT_EQ(alert()->title(), PhoneCall::dialString(venue.phone));
    EXPECT_EQ(nav->topViewController(), page) << "the button does not open the row";
    // Action 1 is the one that places the call; the check that follows expects its tel URL.
    tap(alert()->buttonForAction(1));
    waitForAnimations();
    // Comparing the whole list also proves that the number was requested only once.
    EXPECT_EQ(opener.requests(), QList<QUrl>{PhoneCall::telUrl(venue.phone)});
}

// A cell handed another venue dials that venue's number; one without a number asks nothing.
TEST_F(ExhListControllerTest, AReusedCellDialsItsCurrentVenue) {
    // This cell is never put in a table or shown, so reuse is imitated by setting one item after
    // another.
    ExhListCell cell;
    InformListDM first, second, none;
    first.phone = QStringLiteral("020-1111");
    second.phone = QStringLiteral("020-2222");
    cell.setListDM(first);
    cell.setListDM(second);
    EXPECT_EQ(cell.phoneStr(), second.phone);
    cell.setListDM(none);
    EXPECT_TRUE(cell.phoneStr().isEmpty());
    // isVisible() would be false for any child of an unshown cell. isVisibleTo() asks whether the
    // button would show along with the cell, so it detects a button hidden for lack of a number.
    EXPECT_TRUE(cell.phoneBtn()->isVisibleTo(&cell));
    // Calls the handler directly, as there is no button on screen to tap.
    cell.actionPhone();
    EXPECT_FALSE(alert());
}

// Names that differ only after their first line still differ: a name and an address each show
// two lines before they are elided; a one-line name keeps its 25 points.
TEST_F(ExhListControllerTest, LongNamesAndAddressesShowTwoLinesThenElide) {
    auto *page = openVenues();
    // One cell takes all the cases in turn. The short texts come last, so the labels must also
    // shrink back from two lines to one.
    auto *cell = qobject_cast<ExhListCell *>(page->listView()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    const struct {
        QString name, address;
        int nameLines, addressLines;
        bool elided;
    } cases[] = {
        {QString(60, QChar(u'馆')), QString(200, QChar(u'路')), 2, 2, true},
        {QStringLiteral("Brevan International Exhibition Centre, Hall Eight"),
         QStringLiteral("1888 Fangdian Road, Pudong New Area, Shanghai, next to the metro exit"), 2,
         2, true},
        {QStringLiteral("馆"), QStringLiteral("路"), 1, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        InformListDM venue;
        venue.title = c.name;
        venue.address = c.address;
        cell->setListDM(venue);
        // The labels need their widths before shownText() can tell how the text wraps and whether
        // it is elided.
        cell->layoutIfNeeded();
        const ui::Label::ShownText name = cell->nameLabel()->shownText();
        const ui::Label::ShownText address = cell->addressLabel()->shownText();
        EXPECT_EQ(name.lines.size(), c.nameLines);
        EXPECT_EQ(address.lines.size(), c.addressLines);
        EXPECT_EQ(name.elided, c.elided);
        EXPECT_EQ(address.elided, c.elided);
        if (c.nameLines == 1)
            EXPECT_EQ(cell->nameLabel()->height(), 25);
        // The address keeps at least 35 points, even for the single character of the last case.
        EXPECT_GE(cell->addressLabel()->height(), 35);
        // QRect::bottom() is one less than the true edge, hence the 1, and 15 is the gap. A name
        // at y = 10 with height 25 has bottom() 34, which puts the address at 50.
        EXPECT_EQ(cell->addressLabel()->y(), cell->nameLabel()->geometry().bottom() + 1 + 15);
    }
    // 20 before the button, whose right edge is 15 in from the card's.
    EXPECT_EQ(cell->nameLabel()->geometry().right() + 1 + 20, cell->phoneBtn()->geometry().left());
    EXPECT_EQ(cell->phoneBtn()->geometry().right() + 1 + 15, cell->bgView()->width());
    // The button is centred on the picture, so its place does not depend on how many lines the
    // texts take.
    EXPECT_EQ(cell->phoneBtn()->geometry().center().y(), cell->iconImg()->geometry().center().y());
}

} // namespace
