#include "app/components/ComSearchView.h"
#include "app/content/InformCategoryDM.h"
#include "app/search/CommonSearchVC.h"
#include "card/CardViewController.h"
#include "card/MoreCouponController.h"
#include "channel/HomeCrazyShoppingController.h"
#include "channel/HomeHotelController.h"
#include "channel/HomePhoneController.h"
#include "kit/ui/ApplicationExtension.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/TextField.h"
#include "support/UiAppScreenTest.h"

#include <QLineEdit>
#include <QTest>
#include <functional>

using namespace testsupport;

namespace {

class PagedMenuStyleTest : public AppScreenTest {
public:
    static ui::ViewController *top() { return ApplicationExtension::topViewController(); }

    ui::ViewController *selectTab(int index) {
        auto *tabs = qobject_cast<ui::TabBarController *>(window()->rootViewController());
        tabs->setSelectedIndex(index);
        waitForAnimations();
        return top();
    }

    ui::ViewController *push(ui::ViewController *screen) {
        selectTab(0)->navigationController()->pushViewController(screen, false);
        waitForAnimations();
        return screen;
    }

    template <class Channel> ui::ViewController *channel(const QString &id) {
        auto *screen = new Channel;
        InformCategoryDM category;
        category.id = id;
        screen->setCategoryDM(category);
        return push(screen);
    }

    ui::ViewController *searchFor(const QString &text) {
        top()->presentViewController(CommonSearchVC::makePresentable(), false);
        waitForAnimations();
        auto *screen = qobject_cast<CommonSearchVC *>(top());
        ui::TextField *field = screen->searchView()->tfSearch();
        field->setText(text);
        field->lineEdit()->setFocus();
        QTest::keyClick(static_cast<QWidget *>(field->lineEdit()), Qt::Key_Return);
        return screen;
    }

    static ui::PagedMenuController *menuOf(ui::ViewController *screen) {
        if (auto *menu = qobject_cast<ui::PagedMenuController *>(screen))
            return menu;
        return screen->findChild<ui::PagedMenuController *>();
    }

    static qreal sliderX(ui::PagedMenuBar *bar) {
        return QRectF(bar->slider()->geometry())
            .translated(bar->slider()->parentWidget()->mapTo(bar, QPoint(0, 0)))
            .center()
            .x();
    }
};

// Half a page dragged: the bar's slider has moved halfway to the next title, except on the one
// screen whose bar waits until the page has settled.
TEST_F(PagedMenuStyleTest, TheBarFollowsADragUnlessTheScreenWaitsForThePage) {
    const struct {
        const char *screen;
        std::function<ui::ViewController *(PagedMenuStyleTest *)> open;
        bool follows;
    } cases[] = {
        {"exhibitions tab", [](PagedMenuStyleTest *t) { return t->selectTab(1); }, true},
        {"card tab", [](PagedMenuStyleTest *t) { return t->selectTab(2); }, true},
        {"phone cards", [](PagedMenuStyleTest *t) { return t->push(new HomePhoneController); },
         true},
        {"hotels", [](PagedMenuStyleTest *t) { return t->channel<HomeHotelController>("102"); },
         true},
        {"shopping",
         [](PagedMenuStyleTest *t) { return t->channel<HomeCrazyShoppingController>("103"); },
         false},
        {"card zone", [](PagedMenuStyleTest *t) { return t->push(new CardViewController); }, true},
        {"my coupons", [](PagedMenuStyleTest *t) { return t->push(new MoreCouponController); },
         true},
        {"search", [](PagedMenuStyleTest *t) { return t->searchFor(QStringLiteral("本帮菜")); },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        ui::ViewController *screen = c.open(this);
        ASSERT_TRUE(screen);
        ui::PagedMenuController *menu = menuOf(screen);
        ASSERT_TRUE(menu);
        ASSERT_TRUE(waitUntil([&] { return menu->pageCount() > 1; }));
        waitForAnimations();
        ui::PagedMenuBar *bar = menu->menuBar();
        const qreal first = QRectF(bar->itemAt(0)->geometry()).center().x();
        const qreal second = QRectF(bar->itemAt(1)->geometry()).center().x();
        ASSERT_NEAR(sliderX(bar), first, 1);

        ui::ScrollView *pages = menu->contentScrollView();
        pages->beginDragging(QPointF(300, 300));
        pages->dragTo(QPointF(300 - pages->width() * 0.5, 300));
        EXPECT_NEAR(sliderX(bar), c.follows ? (first + second) / 2 : first, 1);
        pages->dragTo(QPointF(300, 300));
        pages->endDragging(QPointF());
        waitForAnimations();

        ui::NavigationController *stack = screen->navigationController();
        ui::ViewController *shown = stack ? stack : screen;
        if (ui::ViewController *presenter = shown->presentingViewController())
            presenter->dismissViewController(false);
        else if (stack && stack->viewControllers().size() > 1)
            stack->popToRootViewController(false);
        waitForAnimations();
        releasePending();
    }
}

} // namespace
