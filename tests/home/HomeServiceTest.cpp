/*
 * Checks where a service in the home grid leads and how its detail screen behaves, with pages
 * loaded from the test service. service() makes a record whose param is the relative page path and
 * whose url is the absolute address, and HomeServiceCell::screenFor() picks the screen from that
 * record. Tests that show the detail first point the shared network config's baseUrl at the test
 * service, because the page address is built from it and param. openDetail() then pushes the
 * screen and waits until the page has loaded and has a height.
 */
#include "HomeCellsTest.h"

#include "home/HomeServiceCell.h"
#include "home/HomeServiceDetailsController.h"
#include "home/HomeServiceHeaderView.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/web/WebEngine.h"
#include "platform/ui/web/WebView.h"

#include "platform/ui/lists/CollectionViewCell.h"

#include <QApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class HomeServiceTest : public testsupport::HomeCellsTest {
protected:
    InformCategoryDM service(const QString &id, const QString &content) const {
        InformCategoryDM dm;
        dm.id = id;
        dm.name = QStringLiteral("服务%1").arg(id);
        dm.remark = QStringLiteral("说明");
        dm.title = QStringLiteral("标题%1").arg(id);
        dm.content = content;
        dm.param = QStringLiteral("pages/zh/category/%1.html").arg(id);
        dm.url = baseUrl() + QStringLiteral("/pages/zh/category/%1.html").arg(id);
        return dm;
    }
    // Opens the detail as the grid does and waits for its page.
    HomeServiceDetailsController *openDetail(const InformCategoryDM &dm) {
        navigation->pushViewController(HomeServiceCell::screenFor(dm), false);
        waitForAnimations();
        auto *detail = qobject_cast<HomeServiceDetailsController *>(top());
        // EXPECT rather than ASSERT because the function returns a value, which a fatal gtest
        // assertion does not allow. The result may be null, so callers check it.
        EXPECT_TRUE(detail);
        if (detail) {
            EXPECT_WAIT(
                [&] {
                    return !detail->webView()->isLoading() &&
                           detail->webView()->contentHeight() > 0;
                },
                30000);
        }
        return detail;
    }
};

TEST_F(HomeServiceTest, ContentChoosesTheDetailElseTheWebPageAtTheServicesUrl) {
    struct Case {
        const char *content;
        bool detail;
    };
    // A null and an empty string both lead to the web page; a single space already counts as
    // content, so nothing is trimmed.
    const Case cases[] = {{nullptr, false}, {"", false}, {"<p>x</p>", true}, {" ", true}};
    for (const Case &c : cases) {
        const InformCategoryDM dm =
            service(QStringLiteral("203"), c.content ? QString::fromUtf8(c.content) : QString());
        // The screen is not pushed here, so the test owns it.
        std::unique_ptr<ui::ViewController> screen(HomeServiceCell::screenFor(dm));
        if (c.detail) {
            auto *detail = qobject_cast<HomeServiceDetailsController *>(screen.get());
            ASSERT_TRUE(detail) << c.content;
            EXPECT_EQ(detail->detailView()->nameLabel()->text(), dm.title);
        } else {
            auto *web = qobject_cast<QZWebViewVC *>(screen.get());
            ASSERT_TRUE(web);
            EXPECT_EQ(web->webUrl(), dm.url);
            EXPECT_EQ(web->title(), dm.title);
        }
    }
}

TEST_F(HomeServiceTest, SevenServicesFillThreeRowsOfThree) {
    auto *cell = new HomeServiceCell(root->view());
    cell->setGeometry(0, 100, 375, int(3 * HomeServiceCell::kRowHeight));
    cell->show();
    InformCategoryResult result;
    for (int i = 0; i < 7; ++i)
        result.list << service(QString::number(200 + i), QString());
    cell->setCategoryServiceDM(result);
    cell->vCollection()->runLayoutSubviews();
    waitForAnimations();
    EXPECT_EQ(cell->vCollection()->visibleCells().size(), 7);
    auto *last = cell->vCollection()->cellForItem(ui::IndexPath::forItem(6, 0));
    ASSERT_TRUE(last);
    // Item 6 is the seventh: 6 / 3 = 2 gives the third row, column 0, at 2 * 86 = 172 down.
    EXPECT_EQ(last->geometry().topLeft(), QPoint(0, 2 * 86));
    cell->setCategoryServiceDM({});
    EXPECT_TRUE(cell->vCollection()->visibleCells().isEmpty());
}

TEST_F(HomeServiceTest, TheDetailShowsItsHeaderAboveThePageAndScrollsThemAsOne) {
    QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
    HomeServiceDetailsController *detail = openDetail(service(QStringLiteral("201"), "<p>x</p>"));
    ASSERT_TRUE(detail);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    ui::WebView *web = detail->webView();
    EXPECT_EQ(web->url(), QUrl(baseUrl() + QStringLiteral("/pages/zh/category/201.html")));
    ui::ScrollView *area = detail->scrollView();
    HomeServiceHeaderView *header = detail->detailView();
    EXPECT_EQ(header->height(), 320);
    EXPECT_EQ(header->geometry().top(), 0);
    EXPECT_EQ(web->geometry().top(), 320);
    EXPECT_EQ(web->parentWidget(), area);
    EXPECT_EQ(header->parentWidget(), area);

    // The page starts at content position 0 and the header at -320, so offset -200 shows them at 0
    // + 200 = 200 and -320 + 200 = -120. Both have moved up by 120 from their resting places.
    area->setContentOffset(QPointF(0, -200));
    testsupport::pump(50);
    EXPECT_EQ(header->geometry().top(), -120);
    EXPECT_EQ(web->geometry().top(), 200);
    // The web view is as tall as its page, which leaves the scrolling to the outer area; a short
    // page still fills what the header leaves free.
    EXPECT_EQ(web->height(), qMax(web->contentHeight(), area->height() - 320));
    EXPECT_TRUE(detail->returnBtn()->isVisible());
    EXPECT_EQ(detail->returnBtn()->geometry(), QRect(0, 15, 50, 50));
}

TEST_F(HomeServiceTest, AParamLeavingTheServiceHostLoadsNothing) {
    QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
    InformCategoryDM dm = service(QStringLiteral("201"), "<p>x</p>");
    dm.param = QStringLiteral("https://evil.example/page");
    // Built directly instead of through openDetail(), which would wait for a page that is not
    // meant to load.
    auto *detail = new HomeServiceDetailsController;
    detail->setDetailDM(dm);
    navigation->pushViewController(detail, false);
    waitForAnimations();
    testsupport::pump(200);
    EXPECT_TRUE(detail->webView()->url().isEmpty());
}

TEST_F(HomeServiceTest, ReturnPopsAndTurnsTheBarBackOn) {
    QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
    HomeServiceDetailsController *detail = openDetail(service(QStringLiteral("202"), "<p>x</p>"));
    ASSERT_TRUE(detail);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    testsupport::tap(detail->returnBtn());
    waitForAnimations();
    EXPECT_EQ(top(), root);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

TEST_F(HomeServiceTest, PinchAndControlWheelDoNotZoomThePage) {
    QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
    HomeServiceDetailsController *detail = openDetail(service(QStringLiteral("201"), "<p>x</p>"));
    ASSERT_TRUE(detail);
    // Events go to the widget that takes focus for the content view, or to the view itself if it
    // has no such proxy.
    QWidget *surface = detail->webView()->contentView()->focusProxy();
    if (!surface)
        surface = detail->webView()->contentView();
    const QPointF at(20, 20);
    // 120 is one notch of an ordinary wheel; with Control held, a web page normally zooms on it.
    QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &wheel);
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
                              at, at, surface->mapToGlobal(at), 0.5, QPointF(), 0);
    QApplication::sendEvent(surface, &pinch);
    // A zoom could take effect after sendEvent() returns, so the event loop runs before the factor
    // is read.
    testsupport::pump(300);
    EXPECT_DOUBLE_EQ(detail->webView()->zoomFactor(), 1.0);
}

} // namespace
