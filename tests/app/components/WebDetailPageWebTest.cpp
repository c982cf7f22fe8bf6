/*
 * Checks how a detail page stacks its header, web page, list of links and bottom bar in one scroll
 * area, and how it fits and zooms web content. Each fixture test builds a page from Options inside
 * a shown 375 by 812 root, loads local content where it needs any, and waits for the web view to
 * report a height or zoom factor. Frames are read in the coordinates of the scroll content, so the
 * header sits at negative y inside the top inset. The address test uses the shared network
 * configuration and no page.
 */
#include "app/components/WebDetailPage.h"
#include "kit/net/QZNetworkConfig.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/web/WebView.h"
#include "support/WebTestSupport.h"

#include <QApplication>
#include <QWheelEvent>

using namespace testsupport;

namespace {

// An upper limit for a page load, in milliseconds; the wait ends as soon as its condition holds.
constexpr int kLoadMs = 30000;

// A row that shows the link's title.
class TitleRow : public ui::TableViewCell {
public:
    explicit TitleRow(QWidget *parent)
        : ui::TableViewCell(parent)
        , label(new ui::Label(this)) {}
    // The tests never call this: the page does, for rows of the type given to useFollowCell. The
    // label text checked below proves that the link arrived.
    void setFollowDM(const InformFollowDM &link) { label->setText(link.title); }
    ui::Label *label;
};

QList<InformFollowDM> links(int n) {
    QList<InformFollowDM> list;
    for (int i = 0; i < n; ++i)
        list.append(
            InformFollowDM{QString::number(i), QStringLiteral("link %1").arg(i), {}, {}, {}});
    return list;
}

class WebDetailPageTest : public WebScreenTest {
protected:
    void SetUp() override {
        WebScreenTest::SetUp();
        root.resize(375, 812);
        root.show();
    }
    // The page is a child of root, which deletes it at the end unless the test has done so
    // earlier.
    WebDetailPage *build(const WebDetailPage::Options &options) {
        auto *page = new WebDetailPage(options, &root);
        page->setGeometry(root.rect());
        page->show();
        return page;
    }
    ui::View root;
};

// The links may arrive before the page has loaded: they still end up right under its content.
TEST_F(WebDetailPageTest, LinksFollowTheBottomOfThePageInEitherOrder) {
    pages.add(QStringLiteral("tall"), "<html><body style='margin:0'>"
                                      "<div style='height:1500px'>page</div></body></html>");
    WebDetailPage::Options options;
    options.headerHeight = 275;
    WebDetailPage *page = build(options);
    page->useFollowCell<TitleRow>(QStringLiteral("TitleRow"));
    auto *header = new ui::View;
    page->setHeader(header);
    auto *bar = new ui::Button;
    page->setBottomBar(bar);
    page->layoutIfNeeded();
    ui::ScrollView *area = page->pageView();

    // Built: the list 300 high at the top, no bottom inset, the header in the band above.
    EXPECT_EQ(area->contentFrame(page->tableView()), QRectF(0, 0, 375, 300));
    // The top inset equals headerHeight, and the header fills exactly that band, from -275 to 0.
    // The bar takes 49 off the scroll area, leaving 763 of 812.
    EXPECT_EQ(area->contentInset(), QMarginsF(0, 275, 0, 0));
    EXPECT_EQ(area->contentFrame(header), QRectF(0, -275, 375, 275));
    EXPECT_EQ(area->geometry(), QRect(0, 0, 375, 812 - 49));
    EXPECT_EQ(bar->geometry(), QRect(0, 812 - 49, 375, 49));
    EXPECT_EQ(page->returnBtn()->geometry(), QRect(0, 15, 50, 50));
    EXPECT_TRUE(page->webView()->isHidden()) << "no page asked yet";

    page->setFollowList(links(3));
    EXPECT_EQ(area->contentFrame(page->tableView()), QRectF(0, 0, 375, 900));
    // With no page loaded the list stays at y 0, and its whole height goes into the bottom inset
    // so that it can be scrolled into view.
    EXPECT_EQ(area->contentInset(), QMarginsF(0, 275, 0, 900));
    EXPECT_EQ(page->tableView()->numberOfRows(0), 3);

    page->loadPage(pages.url(QStringLiteral("tall")));
    ASSERT_TRUE(waitUntil([&] { return page->webView()->contentHeight() >= 1500; }, kLoadMs));
    // The height is read from the laid-out frame and not assumed to be 1500, so the list is
    // compared with where the page really ends.
    const qreal webHeight = area->contentFrame(page->webView()).height();
    EXPECT_GE(webHeight, 1500);
    EXPECT_EQ(area->contentFrame(page->tableView()), QRectF(0, webHeight, 375, 900));
    // Row 2 starts at 2 * 220 = 440 and ends at 660, inside the 900 the list is given.
    EXPECT_EQ(page->tableView()->rectForRow({0, 2}), QRectF(0, 440, 375, 220));
    auto *row = static_cast<TitleRow *>(page->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->label->text(), QStringLiteral("link 1"));

    // No links at all: the page ends the scroll area.
    page->setFollowList({});
    EXPECT_EQ(area->contentFrame(page->tableView()), QRectF(0, webHeight, 375, 0));
    EXPECT_EQ(area->contentInset(), QMarginsF(0, 275, 0, 0));
}

// Without a list there is no table view, and with the return button in the header there is no
// button of the page's own. Setting links is still allowed and must leave the bottom inset at 0.
TEST_F(WebDetailPageTest, WithoutListOrBarThePageFillsTheScreen) {
    WebDetailPage::Options options;
    options.headerHeight = 303;
    options.followList = false;
    options.returnButton = WebDetailPage::ReturnButton::InHeader;
    WebDetailPage *page = build(options);
    page->layoutIfNeeded();
    EXPECT_FALSE(page->tableView());
    EXPECT_FALSE(page->returnBtn());
    EXPECT_EQ(page->pageView()->geometry(), QRect(0, 0, 375, 812));
    page->setFollowList(links(2));
    EXPECT_EQ(page->pageView()->contentInset(), QMarginsF(0, 303, 0, 0));
}

TEST(WebDetailPageAddress, ThePageOfAnItemLiesUnderTheBaseAddress) {
    QZNetworkConfig::sharedConfig().baseUrl = QStringLiteral("https://svc.example.com");
    EXPECT_EQ(WebDetailPage::pageUrl(QStringLiteral("pages/zh/info/4001.html")),
              QUrl(QStringLiteral("https://svc.example.com/pages/zh/info/4001.html")));
    // The configuration is shared by the whole process, so it goes back to its defaults for later
    // tests.
    QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
}

// Pages are fitted to the width; only a page that asks for it lets the user zoom.
TEST_F(WebDetailPageTest, PagesFitTheWidthAndZoomOnlyWhenAsked) {
    // The content is 750 wide in a view of 375, so fitting it gives a zoom of 375 / 750 = 0.5 in
    // both rounds.
    for (const bool userZoom : {false, true}) {
        SCOPED_TRACE(userZoom);
        WebDetailPage::Options options;
        options.followList = false;
        options.userZoom = userZoom;
        WebDetailPage *page = build(options);
        ui::WebView *web = page->webView();
        page->loadHTMLString(QStringLiteral(
            "<body style='margin:0'><div style='width:750px;height:2000px'></div></body>"));
        ASSERT_TRUE(waitUntil([&] { return qAbs(web->zoomFactor() - 0.5) < 0.01; }, kLoadMs))
            << web->zoomFactor();
        QWidget *surface = web->contentView()->focusProxy();
        if (!surface)
            surface = web->contentView();
        const QPointF at(20, 20);
        // Ctrl with the wheel is the user's zoom gesture. An angle delta of 360 is three notches
        // of 120, enough to move the factor clearly past 0.51.
        QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &wheel);
        if (userZoom) {
            EXPECT_TRUE(waitUntil([&] { return web->zoomFactor() > 0.51; }, 3000));
        } else {
            // That nothing happens cannot be waited for as a condition, so the test gives a zoom
            // 300 ms to show and then compares.
            pump(300);
            EXPECT_NEAR(web->zoomFactor(), 0.5, 0.01);
        }
        // Both rounds share root, so the first page has to go before the second is built over it.
        delete page;
    }
}

} // namespace
