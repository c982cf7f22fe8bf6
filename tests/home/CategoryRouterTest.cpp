/*
 * Drives CategoryRouter with hand-made category records and checks what comes of each: a screen
 * pushed on the navigation stack, an address handed to the URL opener, or nothing. The fixture
 * gives every test its own root screen and sets the base address in the shared network
 * configuration, from which the addresses of web pages are built. Some tests call route() and read
 * the top of the stack, others call screenFor() or servicePageUrl() directly, and the last one
 * starts from a tap in a HomeBannerCell.
 */
#include "home/CategoryRouter.h"
#include "card/CardViewController.h"
#include "channel/HomeCrazyShoppingController.h"
#include "channel/HomeHotelController.h"
#include "channel/HomeShowController.h"
#include "channel/HomeTravelController.h"
#include "home/HomeBannerCell.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/Window.h"
#include "support/UiTestSupport.h"
#include "support/UrlOpenerRecorder.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kBase = QStringLiteral("http://127.0.0.1:8080");

// Name and title hold different texts, so a check on a screen's title also shows which of the two
// fields it came from.
InformCategoryDM category(const QString &type, qint64 showType) {
    InformCategoryDM item;
    item.id = QStringLiteral("7");
    item.name = QStringLiteral("频道名");
    item.title = QStringLiteral("页面标题");
    item.param = QStringLiteral("pages/zh/category/7.html");
    item.url = QStringLiteral("https://example.com/portal");
    item.type = type;
    item.show_type = showType;
    return item;
}

class CategoryRouterTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The configuration is one shared object that outlives a test, so TearDown assigns a
        // default-constructed one to keep this address out of later tests.
        QZNetworkConfig::sharedConfig().baseUrl = kBase;
        root = new ui::ViewController;
        navigation = new ui::NavigationController(root);
        window->setRootViewController(navigation);
        testsupport::waitForAnimations();
    }
    void TearDown() override {
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ScreenTest::TearDown();
    }
    ui::ViewController *top() const { return navigation->topViewController(); }

    testsupport::UrlOpenerRecorder opener;
    ui::ViewController *root = nullptr;
    ui::NavigationController *navigation = nullptr;
};

struct RouteCase {
    const char *type;
    qint64 showType;
    const char *screen; // class name, or nullptr: nothing opened
    const char *title;  // the title set by the router
};

TEST_F(CategoryRouterTest, TypeAndShowTypePickTheScreen) {
    // The expected titles separate two fields of the record: the web page shows its title, the
    // four channel screens its name, and the card screen has none.
    const RouteCase cases[] = {
        {"2", 0, "QZWebViewVC", "页面标题"},
        {"3", 1, "HomeShowController", "频道名"},
        {"3", 2, "HomeHotelController", "频道名"},
        {"3", 3, "HomeCrazyShoppingController", "频道名"},
        {"3", 4, "HomeTravelController", "频道名"}, // titles itself with the name
        {"3", 5, "CardViewController", ""},
        {"3", 0, nullptr, nullptr},
        {"3", 6, nullptr, nullptr},
        {"4", 1, nullptr, nullptr},
        {"", 1, nullptr, nullptr},
        {"0", 1, nullptr, nullptr},
    };
    for (const RouteCase &c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + std::to_string(c.showType));
        // Each row has to start from the root. Row 3/0 comes right after 3/5, so without the pop
        // the card screen would still be on top and the check for nothing opened would fail.
        navigation->popToRootViewController(false);
        testsupport::waitForAnimations();
        CategoryRouter::route(category(QString::fromLatin1(c.type), c.showType));
        testsupport::waitForAnimations();
        if (!c.screen) {
            EXPECT_EQ(top(), root);
            continue;
        }
        ASSERT_NE(top(), root);
        EXPECT_STREQ(top()->metaObject()->className(), c.screen);
        EXPECT_EQ(top()->title(), QString::fromUtf8(c.title));
    }
    // Every record above carries an https url, yet no row has type 1, the one that opens it
    // outside the app.
    EXPECT_TRUE(opener.requests().isEmpty());
}

TEST_F(CategoryRouterTest, ChannelsAreHandedTheTappedCategory) {
    const InformCategoryDM item = category(QStringLiteral("3"), 1);
    // screenFor only builds the screen. Nothing is pushed here, so the test owns the result and
    // the unique_ptr deletes it.
    std::unique_ptr<ui::ViewController> show(CategoryRouter::screenFor(item));
    EXPECT_EQ(qobject_cast<HomeShowController *>(show.get())->categoryDM().id, item.id);
    std::unique_ptr<ui::ViewController> hotel(
        CategoryRouter::screenFor(category(QStringLiteral("3"), 2)));
    EXPECT_EQ(qobject_cast<HomeHotelController *>(hotel.get())->categoryDM().name, item.name);
    std::unique_ptr<ui::ViewController> shopping(
        CategoryRouter::screenFor(category(QStringLiteral("3"), 3)));
    EXPECT_EQ(qobject_cast<HomeCrazyShoppingController *>(shopping.get())->categoryDM().id,
              item.id);
    std::unique_ptr<ui::ViewController> travel(
        CategoryRouter::screenFor(category(QStringLiteral("3"), 4)));
    EXPECT_EQ(qobject_cast<HomeTravelController *>(travel.get())->categoryDM().id, item.id);
}

TEST_F(CategoryRouterTest, AWebPageIsTheServiceAddressSlashParam) {
    std::unique_ptr<ui::ViewController> screen(
        CategoryRouter::screenFor(category(QStringLiteral("2"), 0)));
    auto *web = qobject_cast<QZWebViewVC *>(screen.get());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->webUrl(), kBase + QStringLiteral("/pages/zh/category/7.html"));
    EXPECT_EQ(web->title(), QStringLiteral("页面标题"));
}

TEST_F(CategoryRouterTest, ServicePagesStayOnTheServiceHost) {
    struct Case {
        const char *param;
        const char *page; // nullptr: refused
    };
    // A slash is put between base and param even if the param begins with one, hence the double
    // slash in the third row. A param that names its own scheme or host is refused, even the
    // service's own host with another port.
    const Case cases[] = {
        {"pages/zh/category/7.html", "http://127.0.0.1:8080/pages/zh/category/7.html"},
        {"pages/a.html?x=1#top", "http://127.0.0.1:8080/pages/a.html?x=1#top"},
        {"/pages/a.html", "http://127.0.0.1:8080//pages/a.html"},
        {"https://evil.example/page", nullptr},
        {"//evil.example/page", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"http://127.0.0.1:9999/x", nullptr},
    };
    for (const Case &c : cases) {
        // A refused param gives an empty optional; value_or turns an unexpected refusal into an
        // empty address, so the comparison fails and prints the param.
        const auto page = CategoryRouter::servicePageUrl(QString::fromLatin1(c.param));
        if (!c.page)
            EXPECT_FALSE(page) << c.param;
        else
            EXPECT_EQ(page.value_or(QUrl()).toString(), QString::fromLatin1(c.page)) << c.param;
    }
    // A base address with a path keeps it, whatever the param begins with.
    QZNetworkConfig::sharedConfig().baseUrl = QStringLiteral("https://svc.example/api");
    // The param is appended to the base as text. Resolved as a relative reference, its leading
    // slash would replace the /api path.
    EXPECT_EQ(CategoryRouter::servicePageUrl(QStringLiteral("/pages/a.html")).value_or(QUrl()),
              QUrl(QStringLiteral("https://svc.example/api//pages/a.html")));
    EXPECT_EQ(CategoryRouter::servicePageUrl(QStringLiteral("pages/a.html")).value_or(QUrl()),
              QUrl(QStringLiteral("https://svc.example/api/pages/a.html")));
    QZNetworkConfig::sharedConfig().baseUrl = kBase;

    CategoryRouter::route(category(QStringLiteral("2"), 0));
    testsupport::waitForAnimations();
    InformCategoryDM refused = category(QStringLiteral("2"), 0);
    refused.param = QStringLiteral("https://evil.example/");
    // Takes away the page opened by the accepted param. Otherwise it would still be on top after
    // the refused one, and the last check would fail.
    navigation->popToRootViewController(false);
    testsupport::waitForAnimations();
    CategoryRouter::route(refused);
    testsupport::waitForAnimations();
    EXPECT_EQ(top(), root);
}

TEST_F(CategoryRouterTest, OutsideAddressesOpenOnlyOverTheWeb) {
    struct Case {
        const char *url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/portal", true},
        {"http://example.com", true},
        {"", false},
        {"not an address", false},
        {"tel:10086", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/a", false},
    };
    for (const Case &c : cases) {
        // The records add up across rows: without this the second row would count two requests
        // instead of one.
        platform::UrlOpener::clearRecords();
        InformCategoryDM item = category(QStringLiteral("1"), 0);
        item.url = QString::fromLatin1(c.url);
        CategoryRouter::route(item);
        testsupport::waitForAnimations();
        EXPECT_EQ(opener.requests().size(), c.opens ? 1 : 0) << c.url;
        // EXPECT_EQ goes on after a failure, so the list is tested again before first(), which
        // needs at least one element.
        if (c.opens && !opener.requests().isEmpty()) {
            EXPECT_EQ(opener.requests().first(), QUrl(QString::fromLatin1(c.url)));
        }
        EXPECT_EQ(top(), root) << c.url;
    }
}

TEST_F(CategoryRouterTest, ATappedGridItemIsRoutedAndKept) {
    auto *cell = new HomeBannerCell(root->view());
    cell->setGeometry(0, 0, 375, 200);
    cell->show();
    InformCategoryResult result;
    // All nine share one type and show type and so lead to the same kind of screen; only id and
    // name tell which was tapped. Index 5 gives id 105 and the name looked up below.
    for (int i = 0; i < 9; ++i) {
        InformCategoryDM item = category(QStringLiteral("3"), 1);
        item.id = QString::number(100 + i);
        item.name = QStringLiteral("频道%1").arg(i);
        result.list.append(item);
    }
    cell->setCategroyBannerDM(result);
    cell->vCollection()->layoutIfNeeded();
    testsupport::waitForAnimations();
    QWidget *fifth = testsupport::findByText(cell, QStringLiteral("频道5"));
    ASSERT_TRUE(fifth);
    testsupport::tap(fifth);
    testsupport::waitForAnimations();
    // The cell keeps the tapped record itself, and the screen opened by the tap got the same one:
    // the test makes no route() call of its own.
    EXPECT_EQ(cell->bannerDM().id, QStringLiteral("105"));
    auto *show = qobject_cast<HomeShowController *>(top());
    ASSERT_TRUE(show);
    EXPECT_EQ(show->categoryDM().id, QStringLiteral("105"));
    EXPECT_EQ(show->title(), QStringLiteral("频道5"));
}

} // namespace
