/*
 * Checks the item detail screen, which stacks a native header, the item's HTML and a table of
 * links into one scrolling page, and has a save button behind the login gate. openItem() pushes
 * the screen with little more than an id, the screen then requests the item and its links, and
 * arrived() tells when both answers are held. serveDetail() replaces the item's answer where a
 * test needs its own content, save state or delay. Saves are kept by the sample service, so they
 * carry over between openings within a test. The last test calls the link escaping directly and
 * needs no screen.
 */
#include "SpecialZoneTest.h"

#include "exhibition/ExhRecUrlCell.h"
#include "home/HomeSpecialDetailView.h"
#include "home/HomeSpecialDetailsController.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/web/WebView.h"

#include <QSignalSpy>

using namespace testsupport;

namespace {

const QString kInfo = QStringLiteral("information/information-api/info");
const QString kFollow = QStringLiteral("information/information-follow-api/index");
const QString kCollect = QStringLiteral("information/information-api/add-collect");
// Upper limit in milliseconds for waits on the web view's height, as loading and laying out HTML
// can take far longer than a sample answer. The wait ends as soon as its condition holds.
constexpr int kLoadMs = 30000;

class HomeSpecialDetailsControllerTest : public SpecialZoneTest {
protected:
    // Passes only the id and the seat, so any title, date or content seen on the screen must have
    // come from the service.
    HomeSpecialDetailsController *openItem(const QString &id) {
        InformListDM item;
        item.id = id;
        item.seat_id = QStringLiteral("3");
        auto *detail = new HomeSpecialDetailsController;
        // Set before the push, so the item is known when the screen begins to load.
        detail->setListDM(item);
        return push(detail);
    }
    // Asks whether the optionals are set, not whether they hold anything: an empty list of links
    // counts as arrived.
    static bool arrived(HomeSpecialDetailsController *d) {
        return d->detailImgDM().has_value() && d->followDM().has_value();
    }
    // Overrides the detail with one item of this content and save state.
    void serveDetail(const QString &content, int isCollect = 0, int delayMs = 0) {
        // The lambda captures by value because it runs long after this call has returned, when a
        // reference to content would dangle. A second call takes the place of the first. The id is
        // fixed, so callers open item 3011.
        service.setOverride(kInfo,
                            [=](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                                return answer(QJsonArray{QJsonObject{{"id", "3011"},
                                                                     {"title", "t"},
                                                                     {"content", content},
                                                                     {"is_collect", isCollect}}},
                                              0, delayMs);
                            });
    }
};

TEST_F(HomeSpecialDetailsControllerTest, HeaderPageAndLinksScrollAsOnePage) {
    auto *detail = openItem(QStringLiteral("3101"));
    EXPECT_TRUE(nav->isNavigationBarHidden());
    ASSERT_TRUE(waitUntil([&] { return arrived(detail); }));
    EXPECT_EQ(sent(kInfo, "id"), QStringList{"3101"});
    EXPECT_EQ(sent(kInfo, "seat_id"), QStringList{"3"});
    EXPECT_EQ(sent(kFollow, "inid"), QStringList{"3101"});
    ui::WebView *web = detail->webView();
    // The height is meaningful only once the HTML has been laid out; the frames below are all
    // placed by it.
    ASSERT_TRUE(waitUntil([&] { return web->contentHeight() > 1; }, kLoadMs));
    ui::ScrollView *page = detail->pageView();
    const qreal webHeight = page->contentFrame(web).height();
    // The web view is as tall as its content, so it has nothing to scroll itself and the outer
    // page moves everything.
    EXPECT_EQ(webHeight, web->contentHeight());

    // The header in the band above the page; the links right under the page's HTML.
    EXPECT_EQ(page->contentFrame(detail->detailView()), QRectF(0, -320, page->width(), 320));
    EXPECT_EQ(page->contentFrame(detail->tableView()), QRectF(0, webHeight, page->width(), 900));
    // The header sits at negative y and the table below the HTML, both outside the content itself.
    // The top inset of 320 and the bottom inset of 900 make them reachable by scrolling.
    EXPECT_EQ(page->contentInset(), QMarginsF(0, 320, 0, 900));
    EXPECT_EQ(detail->tableView()->numberOfRows(0), 3);
    EXPECT_EQ(detail->tableView()->rectForRow({0, 2}).height(), 220);
    auto *row = qobject_cast<ExhRecUrlCell *>(detail->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("顾绣体验"));
    // A margin of 15 on either side gives the width of the page less 30.
    EXPECT_EQ(row->imgView()->geometry(), QRect(15, 0, page->width() - 30, 170));

    HomeSpecialDetailView *header = detail->detailView();
    EXPECT_EQ(header->nameLabel()->text(), QStringLiteral("剪纸体验"));
    EXPECT_EQ(header->orangizerLabel()->text(), QStringLiteral("支持单位：市非遗保护中心"));
    EXPECT_EQ(header->timeBtn()->title(), QStringLiteral("2024-12-01"));
    EXPECT_EQ(header->lookBtn()->title(), QStringLiteral("100"));

    // Scrolling to the end brings the last link into sight, with the header gone above.
    page->setContentOffset(page->maximumContentOffset());
    // Narrows the 900 high table to its last row: 600 off the top and 80 off the bottom leave 220,
    // the row height checked above.
    EXPECT_TRUE(page->visibleContentRect().contains(
        page->contentFrame(detail->tableView()).adjusted(0, 600, 0, -80)));
}

TEST_F(HomeSpecialDetailsControllerTest, PageScriptsAreOffAndEmptyContentShowsNothing) {
    // The block is 600 high, while the script would stretch the body to 5000, so the height tells
    // whether the script ran.
    serveDetail(QStringLiteral("<div style='height:600px'>static</div>"
                               "<script>document.body.style.minHeight='5000px'</script>"));
    auto *detail = openItem(QStringLiteral("3011"));
    ui::WebView *web = detail->webView();
    ASSERT_TRUE(waitUntil([&] { return web->contentHeight() >= 600; }, kLoadMs))
        << web->contentHeight();
    // Gives a script time to act after the first layout; checking at once could pass too early.
    pump(500);
    // Leaves room for margins around the 600 block but stays far below 5000.
    EXPECT_LT(web->contentHeight(), 1000);
    EXPECT_FALSE(web->isJavaScriptEnabled());

    // An empty content loads nothing: the links follow the header directly.
    nav->popViewController(false);
    serveDetail(QString());
    service.setOverride(kFollow,
                        [](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                            return answer(QJsonObject{{"total_pages", 0}, {"list", QJsonArray()}});
                        });
    auto *empty = openItem(QStringLiteral("3011"));
    ASSERT_TRUE(waitUntil([&] { return arrived(empty); }));
    EXPECT_TRUE(empty->webView()->isHidden());
    // With no HTML and no links the table starts at 0, where the HTML would have been, and has no
    // height.
    EXPECT_EQ(empty->pageView()->contentFrame(empty->tableView()),
              QRectF(0, 0, empty->pageView()->width(), 0));
    // The header keeps its 320 at the top, while the bottom inset shrinks to 0 along with the
    // table.
    EXPECT_EQ(empty->pageView()->contentInset(), QMarginsF(0, 320, 0, 0));
}

// Goes through one item signed out, signed in, reopened and as another user. The request counts
// run over the whole test, so a save sent at any wrong moment shows up in them.
TEST_F(HomeSpecialDetailsControllerTest, SaveShowsItsStateAndPassesTheLoginGate) {
    // Signed out: the gate and nothing sent.
    auto *detail = openItem(QStringLiteral("3102"));
    ASSERT_TRUE(waitUntil([&] { return arrived(detail); }));
    EXPECT_EQ(detail->collectBtn()->title(), QStringLiteral("收藏"));
    tap(detail->collectBtn());
    EXPECT_EQ(presented.size(), 1);
    EXPECT_TRUE(service.requests(kCollect).isEmpty());
    EXPECT_TRUE(nav->isNavigationBarHidden());

    // Signed in: one save, the toast, and a button that no longer reacts.
    signIn();
    tap(detail->collectBtn());
    // Follows the first tap at once, before its answer can have been handled, so it must not send
    // a second save.
    tap(detail->collectBtn());
    ASSERT_TRUE(waitUntil([&] { return detail->collectBtn()->title() == u"已收藏"; }));
    EXPECT_EQ(hudText(detail->view()), QStringLiteral("已收藏"));
    tap(detail->collectBtn());
    // Leaves time for an unwanted request to be recorded before the count.
    pump(100);
    // A single entry accounts for four taps: the one at the gate, the two in a row and the one
    // after saving.
    EXPECT_EQ(sent(kCollect, "inid"), QStringList{"3102"});
    EXPECT_EQ(sent(kCollect, "type"), QStringList{"3"});

    // The saved item opens as saved, for this user only.
    nav->popViewController(false);
    // This is a new screen object, so its saved state can only have come with the item's answer.
    auto *again = openItem(QStringLiteral("3102"));
    ASSERT_TRUE(waitUntil([&] { return arrived(again); }));
    EXPECT_EQ(again->collectBtn()->title(), QStringLiteral("已收藏"));
    tap(again->collectBtn());
    pump(100);
    EXPECT_EQ(service.requests(kCollect).size(), 1);
    nav->popViewController(false);
    // The other user sees the same item unsaved, so the state belongs to the account and not to
    // the item.
    signIn(QStringLiteral("10002"));
    auto *other = openItem(QStringLiteral("3102"));
    ASSERT_TRUE(waitUntil([&] { return arrived(other); }));
    EXPECT_EQ(other->collectBtn()->title(), QStringLiteral("收藏"));
}

TEST_F(HomeSpecialDetailsControllerTest, SaveWaitsForTheItemAndKeepsItsStateOnFailure) {
    signIn();
    // The item comes after 600 ms, so the tap two lines below falls before there is anything to
    // save.
    serveDetail(QStringLiteral("<p>x</p>"), 0, 600);
    auto *detail = openItem(QStringLiteral("3011"));
    tap(detail->collectBtn());
    ASSERT_TRUE(waitUntil([&] { return detail->detailImgDM().has_value(); }));
    // Looked at once the item is there: the early tap was dropped, not kept for later.
    EXPECT_TRUE(service.requests(kCollect).isEmpty()) << "nothing to save before the item";

    service.setOverride(kCollect,
                        [](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                            // The failure takes 300 ms, so the second tap below falls while the
                            // first save is still under way.
                            return answer(QJsonValue(), 1, 300, QStringLiteral("收藏失败"));
                        });
    tap(detail->collectBtn());
    tap(detail->collectBtn());
    ASSERT_TRUE(waitUntil([&] { return hudText(detail->view()) == u"收藏失败"; }));
    EXPECT_EQ(detail->collectBtn()->title(), QStringLiteral("收藏"));
    // After a failure the button must take touches again, or the user could not retry.
    EXPECT_TRUE(detail->collectBtn()->isUserInteractionEnabled());
    EXPECT_EQ(service.requests(kCollect).size(), 1) << "a tap while the save is under way";

    // Any other save state leaves the button as it is.
    nav->popViewController(false);
    // 2 is neither of the states the other tests use, 0 for unsaved and 1 for saved.
    serveDetail(QStringLiteral("<p>x</p>"), 2);
    auto *odd = openItem(QStringLiteral("3011"));
    ASSERT_TRUE(waitUntil([&] { return odd->detailImgDM().has_value(); }));
    EXPECT_EQ(odd->collectBtn()->title(), QStringLiteral("收藏"));
}

TEST_F(HomeSpecialDetailsControllerTest, LinkOpensItsEscapedAddressAndTheBarComesBack) {
    // Mixes Chinese text, a bare space and an escape that is already there. The first two must be
    // escaped, while the last must stay %20 and not become %2520.
    const QString raw = baseUrl() + QStringLiteral("/pages/zh/info/3011.html?q=广州 展会&k=%20");
    service.setOverride(
        kFollow, [raw](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
            QJsonObject link{{"id", "1"}, {"title", "link"}, {"url", raw}, {"img_url", ""}};
            return answer(QJsonObject{{"total_pages", 1}, {"list", QJsonArray{link}}});
        });
    auto *detail = openItem(QStringLiteral("3011"));
    ASSERT_TRUE(waitUntil([&] { return arrived(detail); }));
    ASSERT_TRUE(nav->isNavigationBarHidden());
    // The links lie below the HTML, so the row has to be scrolled into the window before it can be
    // tapped.
    detail->pageView()->setContentOffset(detail->pageView()->maximumContentOffset());
    tap(detail->tableView()->cellForRow({0, 0}));
    waitForAnimations();
    auto *web = qobject_cast<QZWebViewVC *>(nav->topViewController());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->webUrl(),
              baseUrl() +
                  QStringLiteral(
                      "/pages/zh/info/3011.html?q=%E5%B9%BF%E5%B7%9E%20%E5%B1%95%E4%BC%9A&k=%20"));
    // The web screen needs the bar that the detail hides, and the detail must hide it again on
    // return, so hiding it once at loading would not be enough.
    EXPECT_FALSE(nav->isNavigationBarHidden());
    nav->popViewController(false);
    waitForAnimations();
    EXPECT_EQ(nav->topViewController(), detail);
    EXPECT_TRUE(nav->isNavigationBarHidden());

    // The header's return button pops the screen.
    tap(detail->detailView()->returnBtn());
    waitForAnimations();
    // Only the root screen under the detail is left.
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST(HomeSpecialDetailsLinks, EscapedOnlyWhereAnAddressCannotHoldTheText) {
    struct Case {
        const char *url;
        const char *expected;
    };
    // The first two addresses are valid and must come back unchanged. A percent sign without two
    // hex digits after it becomes %25, and spaces at the ends are cut off instead of escaped.
    const Case cases[] = {
        {"https://example.com/a/b.html?x=1&y=2#top", "https://example.com/a/b.html?x=1&y=2#top"},
        {"https://example.com/a%20b?q=%E5%B9%BF", "https://example.com/a%20b?q=%E5%B9%BF"},
        {"https://example.com/a b", "https://example.com/a%20b"},
        {"https://example.com/展会", "https://example.com/%E5%B1%95%E4%BC%9A"},
        {"https://example.com/?off=50%", "https://example.com/?off=50%25"},
        {" https://example.com/x ", "https://example.com/x"},
    };
    for (const Case &c : cases) {
        // The literals hold UTF-8, so both sides are decoded the same way before they are
        // compared.
        EXPECT_EQ(HomeSpecialDetailsController::escapedLinkAddress(QString::fromUtf8(c.url)),
                  QString::fromUtf8(c.expected))
            << c.url;
    }
}

} // namespace
