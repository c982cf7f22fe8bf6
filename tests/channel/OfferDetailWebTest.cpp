/*
 * Drives the web offer page through its own widgets and checks the requests it sends, the header
 * it fills, the contact sheet and the save button. The tests push a controller through open(),
 * wait for a reply or an alert where a check depends on one, then tap and read back what is shown.
 * The service, the navigation stack and the list of presented screens come from the fixture, so
 * one test can replace a reply and another can count requests by path.
 */
#include "ChannelTest.h"

#include "app/components/CollectButton.h"
#include "app/components/WebDetailPage.h"
#include "channel/HomeOfferDetailsController.h"
#include "channel/HomeOfferDetailsHeaderView.h"
#include "kit/ui/QZTableView.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/services/SystemMaps.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/web/WebEngine.h"
#include "platform/ui/web/WebView.h"

using namespace testsupport;

namespace {

const QString kInfo = QStringLiteral("information/information-api/info");
const QString kFollow = QStringLiteral("information/information-follow-api/index");
const QString kCollect = QStringLiteral("information/information-api/add-collect");

class OfferDetailWebTest : public ChannelTest {
protected:
    // The list item carries only the two ids, so the title, address and page parameter read later
    // cannot come from it. It is handed over before push() so the ids are in place when the screen
    // goes on the stack.
    HomeOfferDetailsController *open(const QString &id, const QString &seat) {
        InformListDM item;
        item.id = id;
        item.seat_id = seat;
        auto *detail = new HomeOfferDetailsController;
        detail->setListDM(item);
        return push(detail);
    }
    // Taps the action titled `title` of the alert on screen.
    void choose(const QString &title) { tapAction(shownAlert(), title); }
};

TEST_F(OfferDetailWebTest, LoadsTheItemUnderItsHeaderAndOffersItsContacts) {
    auto *detail = open(QStringLiteral("6001"), QStringLiteral("6"));
    EXPECT_TRUE(nav->isNavigationBarHidden());
    // Two separate requests fill the page, and both results are needed below. The ASSERT also
    // guards the later dereferences of detailUrlDM().
    ASSERT_TRUE(waitUntil([&] { return detail->detailUrlDM() && detail->followDM(); }));
    EXPECT_EQ(sent(kInfo, "id"), QStringList{"6001"});
    EXPECT_EQ(sent(kInfo, "seat_id"), QStringList{"6"});
    EXPECT_EQ(sent(kFollow, "inid"), QStringList{"6001"});
    HomeOfferDetailsHeaderView *header = detail->detailView();
    EXPECT_EQ(header->nameLabel()->text(), detail->detailUrlDM()->title);
    EXPECT_EQ(header->areaLabel()->text(), QStringLiteral("800元/日起"));
    EXPECT_EQ(header->collectBtn()->title(), QStringLiteral("收藏"));
    // The address row shows in the header's band, and a tap on it hands the place to a map app.
    platform::SystemMaps::clearRecords();
    tap(header->tableView()->cellForRow({0, 0}));
    const QList<platform::SystemMaps::Directions> directions = platform::SystemMaps::requests();
    // The records are shared by the whole process. They are copied first and cleared before the
    // ASSERT, which could otherwise leave the test with them still filled.
    platform::SystemMaps::clearRecords();
    ASSERT_EQ(directions.size(), 1);
    EXPECT_EQ(directions[0].destinationName, detail->detailUrlDM()->address);
    const QUrl page = WebDetailPage::pageUrl(detail->detailUrlDM()->param);
    EXPECT_TRUE(waitUntil([&] { return detail->page()->webView()->url() == page; }))
        << detail->page()->webView()->url().toString().toStdString();
    EXPECT_EQ(detail->contactBtn()->title(), QStringLiteral("电话联系"));
    EXPECT_EQ(detail->contactBtn()->height(), 49);

    tap(detail->contactBtn());
    waitForAnimations();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->style(), ui::AlertController::Style::ActionSheet);
    EXPECT_TRUE(nav->isNavigationBarHidden()) << "the sheet leaves the bar hidden";
    choose(QStringLiteral("电子邮箱"));
    // The action sheet may still be on screen when this is first asked, so a non-null alert is not
    // enough; the style tells the new alert from the sheet.
    ASSERT_TRUE(waitUntil([&] {
        return shownAlert() && shownAlert()->style() == ui::AlertController::Style::Alert;
    }));
    EXPECT_EQ(shownAlert()->message(), QStringLiteral("wang@interpreters.example"));
    choose(QStringLiteral("确定"));

    // Popping the page brings the bar back.
    nav->popViewController(false);
    waitForAnimations();
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(OfferDetailWebTest, ContactSheetBeforeTheItemShowsEmptyValues) {
    // The info reply holds an empty array instead of an item. The test does not wait for that
    // reply, so the tap may come before or after it, and in both cases there is no fax number to
    // show.
    service.setOverride(kInfo, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(answer(QJsonArray(), 0, 2000));
    });
    auto *detail = open(QStringLiteral("6002"), QStringLiteral("6"));
    tap(detail->contactBtn());
    waitForAnimations();
    choose(QStringLiteral("传真"));
    ASSERT_TRUE(waitUntil([&] { return shownAlert() != nullptr; }));
    EXPECT_TRUE(shownAlert()->message().isEmpty());
    choose(QStringLiteral("确定"));
}

TEST_F(OfferDetailWebTest, SavingPassesTheLoginGateThenSavesOnce) {
    auto *detail = open(QStringLiteral("6001"), QStringLiteral("6"));
    ASSERT_TRUE(waitUntil([&] { return detail->detailUrlDM().has_value(); }));
    CollectButton *button = detail->detailView()->collectBtn();
    tap(button);
    ASSERT_TRUE(waitUntil([&] { return !presented.isEmpty(); }));
    // A request that should not exist cannot be waited for, so the pause gives a wrongly sent one
    // time to turn up before the check.
    pump(50);
    EXPECT_TRUE(service.requests(kCollect).isEmpty());

    signIn();
    tap(button);
    ASSERT_TRUE(waitUntil([&] { return button->isCollected(); }));
    EXPECT_EQ(sent(kCollect, "inid"), QStringList{"6001"});
    EXPECT_EQ(sent(kCollect, "type"), QStringList{"3"});
    EXPECT_EQ(button->title(), QStringLiteral("已收藏"));
    EXPECT_EQ(hudText(detail->detailView()), QStringLiteral("已收藏"));
    tap(button);
    pump(100);
    // The signed-out tap sent nothing and the signed-in tap sent one request, so a count of 1
    // shows that tapping a saved button sends no second one.
    EXPECT_EQ(service.requests(kCollect).size(), 1);
}

} // namespace
