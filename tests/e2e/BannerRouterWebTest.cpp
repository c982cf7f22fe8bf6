#include "AppComposition.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/BannerRouter.h"
#include "card/CardDetailController.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/ui/QZNavigationController.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/screens/Window.h"
#include "support/UiTestSupport.h"

using namespace testsupport;

namespace {

// Stands in for the web page screen: what it was asked to show.
class PageStandIn : public ui::ViewController {
public:
    PageStandIn(const QString &kind, const QString &text, const QString &title)
        : kind(kind)
        , text(text) {
        setTitle(title);
    }
    QString kind, text;
};

class BannerRouterTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A copy by value, taken before composeApp() changes the registry; a reference would
        // follow those changes and leave nothing to restore.
        saved = AppRegistry::shared();
        composeApp();
        AppRegistry::shared().webPage = [](const QString &url, const QString &title) {
            return new PageStandIn(QStringLiteral("web"), url, title);
        };
        AppRegistry::shared().htmlPage = [](const QString &html, const QString &title) {
            return new PageStandIn(QStringLiteral("html"), html, title);
        };
        // The stack starts with one plain root, so a successful push makes its size 2.
        nav = new QZNavigationController(new ui::ViewController);
        window->setRootViewController(nav);
    }
    void TearDown() override {
        AppRegistry::shared() = saved;
        ScreenTest::TearDown();
    }

    // Taps banner `index` and answers the screen pushed for it, or none.
    ui::ViewController *tapBanner(const QList<BannerAdDM> &banners, qint64 index) {
        const qsizetype before = nav->viewControllers().size();
        BannerRouter::didSelectItemAtIndex(banners, index);
        // The wait also matters to the next call: a tap made while a push still runs is dropped.
        waitForAnimations();
        const auto stack = nav->viewControllers();
        // A grown stack is the only sign of a push; without the comparison, a banner that opens
        // nothing would answer the screen already on top.
        return stack.size() > before ? stack.last() : nullptr;
    }

    AppRegistry saved;
    QZNavigationController *nav = nullptr;
};

// Name and content are the same in each record, so show type 5 is expected to give this HTML and
// this title whatever its param says.
BannerAdDM banner(qint64 showType, const QString &param, const QString &sedId = {}) {
    BannerAdDM b;
    b.show_type = showType;
    b.param = param;
    b.sed_id = sedId;
    b.name = QStringLiteral("夜游珠江");
    b.content = QStringLiteral("<p>夜游</p>");
    return b;
}

} // namespace

TEST_F(BannerRouterTest, EachShowTypeOpensItsScreenWithItsRecord) {
    struct Case {
        BannerAdDM banner;
        QString opens;  // "article", "card", "web", "html" or "" (nothing)
        QString id;     // the record's id, or the page's address / HTML
        QString seatId; // article only
        QString title;  // pages only
    };
    // An article opens even with an empty param, while a web page needs an http or https address,
    // in either letter case. Web pages are expected to get an empty title although the record has
    // a name.
    const Case cases[] = {
        {banner(3, "25", "4"), "article", "25", "4", {}},
        {banner(3, "", ""), "article", "", "", {}},
        {banner(4, "3", "4"), "card", "3", {}, {}},
        {banner(2, "https://example.com/a b?x=1"), "web", "https://example.com/a b?x=1", {}, {}},
        {banner(2, "HTTP://example.com/"), "web", "HTTP://example.com/", {}, {}},
        {banner(2, "file:///etc/passwd"), "", {}, {}, {}},
        {banner(2, "javascript:alert(1)"), "", {}, {}, {}},
        {banner(2, ""), "", {}, {}, {}},
        {banner(5, "ignored"), "html", "<p>夜游</p>", {}, "夜游珠江"},
        {banner(0, "25"), "", {}, {}, {}},
        {banner(1, "25"), "", {}, {}, {}},
        {banner(6, "25"), "", {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("show_type %1 param %2")
                         .arg(c.banner.show_type)
                         .arg(c.banner.param)
                         .toStdString());
        // The blank record at index 0 makes the index count: a router that took the first banner
        // would not see the case's record.
        ui::ViewController *opened = tapBanner({BannerAdDM{}, c.banner}, 1);
        if (c.opens.isEmpty()) {
            EXPECT_EQ(opened, nullptr);
            continue;
        }
        ASSERT_NE(opened, nullptr);
        if (c.opens == u"article") {
            auto *detail = qobject_cast<ExhRegDetailsController *>(opened);
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->listDM().id, c.id);
            EXPECT_EQ(detail->listDM().seat_id, c.seatId);
        } else if (c.opens == u"card") {
            auto *detail = qobject_cast<CardDetailController *>(opened);
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->expendDM().id, c.id);
            EXPECT_EQ(detail->expendType(), 10);
        } else {
            // PageStandIn has no Q_OBJECT macro, so qobject_cast cannot tell it from its base
            // class.
            auto *page = dynamic_cast<PageStandIn *>(opened);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->kind, c.opens);
            EXPECT_EQ(page->text, c.id);
            EXPECT_EQ(page->title(), c.title);
        }
        // Takes the opened screen off, so the next case starts from the root alone.
        nav->popViewController(false);
    }
}

TEST_F(BannerRouterTest, IndexOutsideTheListOpensNothing) {
    const QList<BannerAdDM> banners{banner(3, "25", "4")};
    EXPECT_EQ(tapBanner(banners, 1), nullptr);
    EXPECT_EQ(tapBanner(banners, -1), nullptr);
    EXPECT_EQ(tapBanner({}, 0), nullptr);
    // The same list with a valid index does open a screen, so the empty results above come from
    // the index and not from the record.
    EXPECT_NE(tapBanner(banners, 0), nullptr);
}

TEST_F(BannerRouterTest, ScreensThatCannotBePushedAreReleased) {
    // A QPointer turns null when its object is destroyed, which shows whether a screen was
    // released without keeping it alive.
    QList<QPointer<ui::ViewController>> made;
    // Copied out before the replacement, since the new factory calls it.
    auto makeCard = AppRegistry::shared().cardDetail;
    AppRegistry::shared().cardDetail = [&](const InformExpendDM &card, qint64 type) {
        made << makeCard(card, type);
        return made.last().data();
    };
    const QList<BannerAdDM> banners{banner(4, "3")};

    // A second tap while the first push runs is dropped.
    BannerRouter::didSelectItemAtIndex(banners, 0);
    BannerRouter::didSelectItemAtIndex(banners, 0);
    waitForAnimations();
    releasePending();
    EXPECT_EQ(nav->viewControllers().size(), 2);
    // Both taps built a screen, so the router creates the target before the push is refused; the
    // stack of 2 is the root and the first card.
    ASSERT_EQ(made.size(), 2);
    EXPECT_TRUE(made[0]);
    EXPECT_FALSE(made[1]) << "the dropped screen stays alive";

    // A top screen outside any navigation stack.
    window->setRootViewController(new ui::ViewController);
    BannerRouter::didSelectItemAtIndex(banners, 0);
    releasePending();
    ASSERT_EQ(made.size(), 3);
    EXPECT_FALSE(made[2]);
}

TEST_F(BannerRouterTest, TheAppOpensPagesInTheWebPageScreen) {
    composeApp();
    // The caller owns what targetFor() returns when nothing pushes it, hence the unique_ptr.
    std::unique_ptr<ui::ViewController> web(
        BannerRouter::targetFor(banner(2, "https://example.com/fair")));
    auto *page = qobject_cast<QZWebViewVC *>(web.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->webUrl(), "https://example.com/fair");

    std::unique_ptr<ui::ViewController> html(BannerRouter::targetFor(banner(5, {})));
    page = qobject_cast<QZWebViewVC *>(html.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "夜游珠江");
}
