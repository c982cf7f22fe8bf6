/*
 * Walks through the exhibition and venue detail screens: the header's geometry and texts, the
 * maps, contacts and website behind its rows, and the collect button. Each test opens a screen,
 * waits for both of its answers, taps header rows and reads the alert, recorded map request or
 * pushed screen that results. Two tests use the sample data and two supply an item with blank
 * fields. An alert has to be dismissed before the next row is tapped, so the order of steps within
 * a test matters.
 */
#include "ExhDetailTest.h"

#include "app/components/CollectButton.h"
#include "exhibition/ExhListDetailHeaderView.h"
#include "exhibition/ExhListDetailsController.h"
#include "exhibition/ExhRecDetailHeaderView.h"
#include "exhibition/ExhRecDetailsController.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/QZTableViewCell.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Label.h"

using namespace testsupport;

namespace {

class ExhRecListDetailsTest : public ExhDetailTest {
protected:
    // A missing cell or one of another class gives an empty title, so the comparison fails instead
    // of the test crashing.
    static QString rowTitle(QZTableView *table, int row) {
        auto *cell = qobject_cast<QZTableViewCell *>(table->cellForRow({0, row}));
        return cell ? cell->textLabel()->text() : QString();
    }
    // Waits out the animations so that the alert or pushed screen is in place when the test looks
    // for it.
    void tapRow(QZTableView *table, int row) {
        tap(table->cellForRow({0, row}));
        waitForAnimations();
    }
};

TEST_F(ExhRecListDetailsTest, ExhibitionHeaderRowsOpenTheMapsWebsiteAndContacts) {
    auto *detail = open<ExhRecDetailsController>(QStringLiteral("4001"));
    ASSERT_TRUE(waitUntil([&] { return arrived(detail); }));
    ExhRecDetailHeaderView *header = detail->detailView();
    // The header lies above the page content in the same scroll view: from -430 and 430 high, it
    // ends at 0, where the content starts.
    EXPECT_EQ(detail->page()->pageView()->contentFrame(header), QRectF(0, -430, 375, 430));
    EXPECT_EQ(detail->page()->pageView()->geometry().height(), 812) << "no bottom bar";
    EXPECT_EQ(header->timeBtn()->title(), QStringLiteral("2024-10-15-2024-10-19"));
    EXPECT_EQ(header->collectBtn()->geometry().size(), QSize(80, 27));
    // QRect::right() is one less than the true edge, so 359 stands for an edge at 360, 15 in from
    // the screen's 375.
    EXPECT_EQ(header->collectBtn()->geometry().right(), 375 - 15 - 1);
    EXPECT_EQ(header->nameLabel()->geometry().right(), 375 - 93 - 1);
    QZTableView *rows = header->tableView();
    EXPECT_EQ(rowTitle(rows, 0), QStringLiteral("Brevan 国际博览中心 A 馆、B 馆"));
    EXPECT_EQ(rowTitle(rows, 1), QStringLiteral("展会官网"));
    EXPECT_EQ(rowTitle(rows, 2), QStringLiteral("联系主办方"));

    // No outside map app here: the system map app, walking to the exhibition's address.
    tapRow(rows, 0);
    ASSERT_TRUE(alert());
    // The fixture lets no scheme be opened, which leaves the system map as the only choice.
    EXPECT_EQ(titles(alert()), (QStringList{"苹果本机地图", "取消"}));
    choose(QStringLiteral("苹果本机地图"));
    ASSERT_EQ(platform::SystemMaps::requests().size(), 1);
    EXPECT_EQ(platform::SystemMaps::requests()[0].destinationName,
              QStringLiteral("Brevan 国际博览中心 A 馆、B 馆"));
    EXPECT_EQ(platform::SystemMaps::requests()[0].latitude, 31.2040);
    EXPECT_EQ(platform::SystemMaps::requests()[0].longitude, 121.5570);

    tapRow(rows, 2);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->style(), ui::AlertController::Style::ActionSheet);
    EXPECT_EQ(titles(alert()), (QStringList{"拨打电话", "传真", "电子邮箱", "关闭"}));
    choose(QStringLiteral("传真"));
    // Choosing from the sheet puts up a new alert, so alert() is called again instead of keeping a
    // pointer to the old one.
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("传真"));
    EXPECT_EQ(alert()->message(), QStringLiteral("021-5888 1235"));
    // Choosing the fax closed the sheet, so this alert is dismissed and the row tapped again to
    // reach the mail entry.
    choose(QStringLiteral("确定"));
    tapRow(rows, 2);
    choose(QStringLiteral("电子邮箱"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("邮箱"));
    EXPECT_EQ(alert()->message(), QStringLiteral("service@brevan-fair.example"));
    choose(QStringLiteral("确定"));

    // The website row comes last because it pushes a web screen over the detail whose rows are
    // being tapped.
    tapRow(rows, 1);
    auto *site = qobject_cast<QZWebViewVC *>(nav->topViewController());
    ASSERT_TRUE(site);
    EXPECT_EQ(site->webUrl(), baseUrl() + QStringLiteral("/pages/fair-website"));
}

TEST_F(ExhRecListDetailsTest, ExhibitionWithoutWebsiteShowsTheNoticeAndSavedOnesOpenSaved) {
    // Must come before the screen opens, or the first load would get the sample item. The blank
    // wsb_url leads to the notice, and is_collect 1 makes the button start out as saved.
    serveDetail(QJsonObject{{"id", "4002"},
                            {"title", "t"},
                            {"start_time", "2024-10-23"},
                            {"end_time", "2024-10-27"},
                            {"wsb_url", ""},
                            {"is_collect", 1},
                            {"param", "pages/zh/info/4002.html"}});
    auto *detail = open<ExhRecDetailsController>(QStringLiteral("4002"));
    ASSERT_TRUE(waitUntil([&] { return arrived(detail); }));
    ExhRecDetailHeaderView *header = detail->detailView();
    EXPECT_EQ(header->timeBtn()->title(), QStringLiteral("2024-10-23-2024-10-27"));
    EXPECT_EQ(header->collectBtn()->title(), QStringLiteral("已收藏"));
    EXPECT_EQ(header->collectBtn()->backgroundColor(), QColor(242, 242, 242));
    // An item already saved cannot be saved again from here: the button takes no taps.
    EXPECT_FALSE(header->collectBtn()->isUserInteractionEnabled());

    tapRow(header->tableView(), 1);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert()->message(), QStringLiteral("暂无配置官网"));
    choose(QStringLiteral("确定"));
    // After the notice the detail is still on top, so no empty web page was pushed.
    EXPECT_EQ(nav->topViewController(), detail);
}

TEST_F(ExhRecListDetailsTest, VenueHeaderTransportAndContactBar) {
    auto *detail = open<ExhListDetailsController>(QStringLiteral("4201"));
    ASSERT_TRUE(waitUntil([&] { return arrived(detail); }));
    ExhListDetailHeaderView *header = detail->detailView();
    EXPECT_EQ(detail->page()->pageView()->contentFrame(header), QRectF(0, -380, 375, 380));
    // The top inset equals the header's height of 380, which keeps the header reachable by
    // scrolling although it lies above the content.
    EXPECT_EQ(detail->page()->pageView()->contentInset(), QMarginsF(0, 380, 0, 600));
    // The bar fills the bottom 49 points, from 763 to 812.
    EXPECT_EQ(detail->contactBtn()->geometry(), QRect(0, 812 - 49, 375, 49));
    EXPECT_EQ(header->areaLabel()->text(), QStringLiteral("展馆面积：20 万平方米（A–D 馆）"));
    EXPECT_EQ(rowTitle(header->tableView(), 0), QStringLiteral("上海市浦东新区芳甸路 1888 号"));
    EXPECT_EQ(rowTitle(header->tableView(), 1), QStringLiteral("公共交通"));
    EXPECT_EQ(header->collectBtn()->title(), QStringLiteral("收藏"));

    tapRow(header->tableView(), 1);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->style(), ui::AlertController::Style::Alert);
    EXPECT_EQ(alert()->title(), QStringLiteral("附近交通"));
    EXPECT_EQ(alert()->message(), QStringLiteral("地铁 9 号线芳甸路站"));
    choose(QStringLiteral("确定"));

    // Changed after the screen has loaded, so the sheet has to look up the installed apps when the
    // row is tapped. Only qqmap adds an entry; the other scheme must not.
    platform::UrlOpener::setOpenableSchemes(
        QStringList{QStringLiteral("com.sygic.aura"), QStringLiteral("qqmap")});
    tapRow(header->tableView(), 0);
    EXPECT_EQ(titles(alert()), (QStringList{"腾讯地图", "苹果本机地图", "取消"})) << "never Sygic";
    choose(QStringLiteral("取消"));

    tap(detail->contactBtn());
    waitForAnimations();
    ASSERT_TRUE(alert());
    EXPECT_EQ(titles(alert()), (QStringList{"关闭", "021-5888 1000"}));
    // Action 1 is the phone number, which follows the close action in this sheet.
    EXPECT_EQ(alert()->actions()[1].style, ui::AlertAction::Style::Destructive);
    choose(QStringLiteral("关闭"));

    // Saving from the header: toasts on the header.
    signIn();
    // The session is signed in just before this tap, after the page was loaded without it.
    tap(header->collectBtn());
    ASSERT_TRUE(waitUntil([&] { return header->collectBtn()->isCollected(); }));
    // The message is looked up on the header, because that is the view it is shown on, not the
    // page.
    EXPECT_EQ(hudText(header), QStringLiteral("已收藏"));
    // One element means that a single save request went out, carrying the id the screen was opened
    // with.
    EXPECT_EQ(sent(kCollect, "inid"), QStringList{"4201"});
}

TEST_F(ExhRecListDetailsTest, VenueWithoutAreaOrPhoneShowsNeither) {
    // Here area and close are present but blank, while a phone is left out altogether.
    serveDetail(
        QJsonObject{{"id", "4209"}, {"title", "v"}, {"area", ""}, {"close", ""}, {"param", "x"}});
    auto *detail = open<ExhListDetailsController>(QStringLiteral("4209"));
    ASSERT_TRUE(waitUntil([&] { return arrived(detail); }));
    // The whole label stays empty: without an area, not even its "展馆面积：" prefix is shown.
    EXPECT_TRUE(detail->detailView()->areaLabel()->text().isEmpty());
    tap(detail->contactBtn());
    waitForAnimations();
    ASSERT_TRUE(alert());
    // Without a phone the sheet holds only the close action, with no blank entry for a number.
    EXPECT_EQ(titles(alert()), QStringList{"关闭"});
    choose(QStringLiteral("关闭"));
    // The transport row still opens its alert when there is nothing to tell, with an empty
    // message. The exhibition's website row differs: it puts a notice in place of the missing
    // value.
    tap(detail->detailView()->tableView()->cellForRow({0, 1}));
    waitForAnimations();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("附近交通"));
    EXPECT_TRUE(alert()->message().isEmpty());
}

} // namespace
