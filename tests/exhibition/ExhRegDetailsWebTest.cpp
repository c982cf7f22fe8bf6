/*
 * Drives the article screen against the sample service: info and follow-up links are requested,
 * the header is filled, and the web page is stacked between header and link table in one scroll
 * area. The tests then follow a link and come back, save an item signed out and signed in, and
 * make the info request fail. Checks on frames have to wait for the replies and for the web
 * content's height, because the table is placed under the page.
 */
#include "ExhDetailTest.h"

#include "app/components/CollectButton.h"
#include "exhibition/ExhRecUrlCell.h"
#include "exhibition/ExhRegDetailHeaderView.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/web/WebView.h"

using namespace testsupport;

namespace {

class ExhRegDetailsTest : public ExhDetailTest {};

TEST_F(ExhRegDetailsTest, ShowsTheArticlesPageUnderItsHeaderWithTheLinksUnderThePage) {
    auto *detail = open<ExhRegDetailsController>(QStringLiteral("4001"));
    EXPECT_TRUE(nav->isNavigationBarHidden());
    // Read before waiting for the replies, so this is the placeholder date the header shows until
    // the info reply replaces it.
    EXPECT_EQ(detail->detailView()->timeBtn()->title(), QStringLiteral("2018-9-13"));
    ASSERT_TRUE(waitUntil([&] { return arrived(detail); }));
    EXPECT_EQ(sent(kInfo, "id"), QStringList{"4001"});
    EXPECT_EQ(sent(kInfo, "seat_id"), QStringList{"4"});
    EXPECT_EQ(sent(kFollow, "inid"), QStringList{"4001"});
    EXPECT_EQ(sent(kFollow, "start_page"), QStringList{"0"});
    EXPECT_EQ(sent(kFollow, "pages"), QStringList{"20"});

    ExhRegDetailHeaderView *header = detail->detailView();
    EXPECT_EQ(header->nameLabel()->text(), QStringLiteral("电子电器与新能源展"));
    EXPECT_EQ(header->timeBtn()->title(), QStringLiteral("2024-09-01")) << "the day only";
    EXPECT_EQ(header->collectBtn()->title(), QStringLiteral("730"));
    EXPECT_EQ(header->lookBtn()->title(), QStringLiteral("8120"));

    WebDetailPage *page = detail->page();
    ui::WebView *web = page->webView();
    // The replies alone do not settle the layout. The table's top equals the web page's height,
    // which is known only once the page has loaded.
    ASSERT_TRUE(waitUntil([&] { return web->contentHeight() > 1; }, kLoadMs));
    EXPECT_EQ(web->url(), QUrl(baseUrl() + u'/' + detail->detailUrlDM()->param));
    ui::ScrollView *area = page->pageView();
    const qreal webHeight = area->contentFrame(web).height();
    // The header lies above the content's origin, from -275 to 0, and the top inset of 275 lets it
    // scroll into view. The bottom inset of 900 does the same for the table, which starts where
    // the web page ends.
    EXPECT_EQ(area->contentFrame(header), QRectF(0, -275, 375, 275));
    EXPECT_EQ(area->contentFrame(page->tableView()), QRectF(0, webHeight, 375, 900));
    EXPECT_EQ(area->contentInset(), QMarginsF(0, 275, 0, 900));
    // The save button takes the lowest 49 of the 812 high screen, which leaves 763 for the scroll
    // area.
    EXPECT_EQ(area->geometry().height(), 812 - 49);
    EXPECT_EQ(detail->collectBtn()->geometry(), QRect(0, 812 - 49, 375, 49));
    auto *row = qobject_cast<ExhRecUrlCell *>(page->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("展馆交通与入口"));

    // A link opens its page on the same stack; back on the article the bar is hidden again.
    area->setContentOffset(QPointF(0, webHeight));
    tap(page->tableView()->cellForRow({0, 0}));
    waitForAnimations();
    auto *link = qobject_cast<QZWebViewVC *>(nav->topViewController());
    ASSERT_TRUE(link);
    // The tapped row's record is kept in followModel, so its id tells which link was opened.
    EXPECT_EQ(detail->followModel()->id, QStringLiteral("1"));
    EXPECT_FALSE(nav->isNavigationBarHidden());
    nav->popViewController(false);
    waitForAnimations();
    EXPECT_TRUE(nav->isNavigationBarHidden());

    tap(page->returnBtn());
    waitForAnimations();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(ExhRegDetailsTest, SavesBehindTheLoginGateAndOpensSavedItemsSaved) {
    auto *detail = open<ExhRegDetailsController>(QStringLiteral("4301"));
    ASSERT_TRUE(waitUntil([&] { return arrived(detail); }));
    EXPECT_EQ(detail->page()->pageView()->contentInset().bottom(), 0) << "no links";
    // Still signed out: the tap presents one screen and must not send the save request.
    tap(detail->collectBtn());
    EXPECT_EQ(presented.size(), 1);
    // Gives a wrongly sent request time to reach the service before its absence is checked.
    pump(100);
    EXPECT_TRUE(service.requests(kCollect).isEmpty());

    signIn();
    tap(detail->collectBtn());
    ASSERT_TRUE(waitUntil([&] { return detail->collectBtn()->isCollected(); }));
    EXPECT_EQ(hudText(detail->view()), QStringLiteral("已收藏"));
    EXPECT_EQ(sent(kCollect, "inid"), QStringList{"4301"});

    nav->popViewController(false);
    // A second controller for the same id starts without the first one's state, so its saved title
    // and disabled button come from what the service now answers.
    auto *again = open<ExhRegDetailsController>(QStringLiteral("4301"));
    ASSERT_TRUE(waitUntil([&] { return arrived(again); }));
    EXPECT_EQ(again->collectBtn()->title(), QStringLiteral("已收藏"));
    EXPECT_FALSE(again->collectBtn()->isUserInteractionEnabled());
}

TEST_F(ExhRegDetailsTest, AFailedInfoReplyKeepsThePlaceholdersAndLoadsNoPage) {
    failPath(kInfo, QStringLiteral("内容不存在"));
    auto *detail = open<ExhRegDetailsController>(QStringLiteral("4001"));
    ASSERT_TRUE(waitUntil([&] { return hudText(detail->view()) == u"内容不存在"; }));
    // The links are requested even though the info failed. Waiting for them too means the checks
    // below run after both replies, when nothing later could still fill the header.
    ASSERT_TRUE(waitUntil([&] { return detail->followDM().has_value(); }));
    EXPECT_EQ(detail->detailView()->timeBtn()->title(), QStringLiteral("2018-9-13"));
    EXPECT_FALSE(detail->page()->showsPage());
    EXPECT_FALSE(detail->collectBtn()->isUserInteractionEnabled());
}

} // namespace
