/*
 * Opens the exhibition tab as the root of a navigation stack and checks what it builds from two
 * replies: banners for the header carousel, and categories that become the titles and pages of the
 * menu below. The requests go to the sample service, whose category or banner answers a test can
 * override before the tab is opened. Later tests use the finished tab to reach search, a banner's
 * article and a plain pushed screen, watching the navigation bar being hidden and shown on the
 * way.
 */
#include "ExhScreenTest.h"

#include "app/components/ComCarouselImageView.h"
#include "app/components/ComSearchView.h"
#include "app/search/CommonSearchVC.h"
#include "app/shell/AppRegistry.h"
#include "exhibition/ExhHeadView.h"
#include "exhibition/ExhListController.h"
#include "exhibition/ExhRecentController.h"
#include "exhibition/ExhRegDetailsController.h"
#include "exhibition/ExhRegulationController.h"
#include "exhibition/ExhibitionViewController.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/TextField.h"

using namespace testsupport;

namespace {

const QString kBanners = QStringLiteral("banner/banner-api/index");
const QString kCategories = QStringLiteral("information/information-category-api/index");

// Keeps the shared registry's content around each test and offers two ways in: openTab returns
// once the view is laid out, openFilledTab also waits for the categories.
class ExhibitionViewControllerTest : public ExhScreenTest {
protected:
    void SetUp() override {
        ExhScreenTest::SetUp();
        // Copied before the change below, because the registry is one shared object and the
        // factory set here would otherwise stay for later tests.
        m_saved = AppRegistry::shared();
        // Hands the list item to the controller before it is shown, which lets the banner test
        // read back the id and seat_id it was opened with.
        AppRegistry::shared().articleDetail = [](const InformListDM &item) {
            auto *detail = new ExhRegDetailsController;
            detail->setListDM(item);
            return static_cast<ui::ViewController *>(detail);
        };
    }
    void TearDown() override {
        AppRegistry::shared() = m_saved;
        ExhScreenTest::TearDown();
    }

    // The tab as the root of its navigation stack, as the tab root builds it.
    ExhibitionViewController *openTab() {
        auto *tab = new ExhibitionViewController;
        nav = new CustomNavigationController(tab);
        window->setRootViewController(nav);
        waitForAnimations();
        // Forces the layout now, so that frames can be read straight after opening.
        tab->view()->layoutIfNeeded();
        return tab;
    }
    ExhibitionViewController *openFilledTab(int categories) {
        ExhibitionViewController *tab = openTab();
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a pointer. After a timeout the tab is still returned.
        EXPECT_TRUE(waitUntil([&] { return tab->titles().size() == categories; }));
        return tab;
    }
    // Ids count up from 900 in list order, so the third category gets "902". The page test relies
    // on this to match a page with its category by index.
    static QJsonObject categoryPage(const QList<std::pair<QString, int>> &categories) {
        QJsonArray list;
        int id = 900;
        for (const auto &[name, showType] : categories)
            list.append(QJsonObject{{"id", QString::number(id++)},
                                    {"name", name},
                                    {"seat_id", "4"},
                                    {"show_type", showType}});
        return QJsonObject{{"total_pages", 1}, {"list", list}};
    }
    void answerCategories(const QJsonObject &page) {
        // The page is captured by value because the handler runs later, when the caller's
        // temporary is gone.
        service.setOverride(kCategories, [page](const sample::RecordedRequest &) {
            return std::optional(answer(page));
        });
    }

private:
    AppRegistry m_saved;
};

TEST_F(ExhibitionViewControllerTest, LoadsSlotFourOnceAndBuildsOnePagePerCategory) {
    ExhibitionViewController *tab = openFilledTab(3);
    ASSERT_TRUE(waitUntil([&] { return tab->banners().size() == 3; }));
    EXPECT_EQ(sent(kBanners, "seat_id"), QStringList{"4"});
    EXPECT_EQ(sent(kCategories, "seat_id"), QStringList{"4"});
    EXPECT_EQ(sent(kCategories, "pid"), QStringList{"0"});
    EXPECT_EQ(sent(kCategories, "start_page"), QStringList{"0"});
    EXPECT_EQ(sent(kCategories, "pages"), QStringList{"20"});
    EXPECT_EQ(sent(kCategories, "is_app"), QStringList{QString()});
    EXPECT_EQ(tab->titles(), (QStringList{"近期展会", "展馆", "法规指南"}));
    EXPECT_EQ(tab->headView()->banners().size(), 3);

    // The header is 0.5625 of its width high; the menu fills the rest.
    EXPECT_EQ(tab->headView()->width(), 375);
    // 375 * 0.5625 is 210.9375. The tolerance of 1 allows for a view height in whole pixels.
    EXPECT_NEAR(tab->headView()->height(), 210.9375, 1);
    EXPECT_EQ(tab->menuController()->view()->geometry().top(),
              tab->headView()->geometry().bottom() + 1);
    EXPECT_EQ(tab->menuController()->menuBarHeight(), 62);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(tab->preferredStatusBarStyle(), ui::StatusBarStyle::LightContent);

    ui::PagedMenuController *menu = tab->menuController();
    EXPECT_EQ(menu->currentPage(), 0);
    ui::Button *first = menu->menuBar()->itemAt(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currentTitle(), "近期展会");
    EXPECT_EQ(first->currentTitleColor(), QColor(27, 37, 45));
    EXPECT_EQ(menu->menuBar()->itemAt(1)->currentTitleColor(), QColor(79, 79, 79));
    EXPECT_EQ(first->titleFont(), ui::Font::named(QStringLiteral("PingFangSC-Medium"), 16));
    EXPECT_EQ(menu->menuBar()->itemAt(1)->titleFont(),
              ui::Font::named(QStringLiteral("PingFangSC-Regular"), 16));
    // QMarginsF takes left, top, right, bottom, so the -15 is the top inset.
    EXPECT_EQ(first->titleEdgeInsets(), QMarginsF(0, -15, 0, 0));
    // A repeated request would come late, so the event loop runs a little longer before the
    // requests are counted.
    pump(50);
    EXPECT_EQ(service.requests(kBanners).size(), 1);
    EXPECT_EQ(service.requests(kCategories).size(), 1);
}

TEST_F(ExhibitionViewControllerTest, TheShowTypeOfEachCategoryPicksItsPage) {
    // Show type 1 gives the recent page and 2 the list page. Both 0 and the otherwise unused 7
    // give the regulation page, which shows it also serves a value with no page of its own.
    answerCategories(categoryPage({{"Fairs", 1}, {"Halls", 2}, {"Rules", 0}, {"Other", 7}}));
    ExhibitionViewController *tab = openFilledTab(4);
    EXPECT_EQ(tab->titles(), (QStringList{"Fairs", "Halls", "Rules", "Other"}));
    const struct {
        int index;
        const QMetaObject *page;
    } cases[] = {{0, &ExhRecentController::staticMetaObject},
                 {1, &ExhListController::staticMetaObject},
                 {2, &ExhRegulationController::staticMetaObject},
                 {3, &ExhRegulationController::staticMetaObject}};
    ui::PagedMenuController *menu = tab->menuController();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        tap(menu->menuBar()->itemAt(c.index));
        waitForAnimations();
        auto *page = qobject_cast<ExhCategoryListController *>(menu->pageAt(c.index));
        ASSERT_TRUE(page);
        // Compares the exact class. The cast above succeeds for any subclass of the common list
        // controller, so it cannot tell the three pages apart.
        EXPECT_EQ(page->metaObject(), c.page);
        EXPECT_EQ(page->categoryDM().id, QString::number(900 + c.index));
        // The tab's own category has to follow the page in front, so it is compared after every
        // switch.
        EXPECT_EQ(tab->categoryDM().id, page->categoryDM().id);
        EXPECT_EQ(menu->menuBar()->itemAt(c.index)->titleFont(),
                  ui::Font::named(QStringLiteral("PingFangSC-Medium"), 16));
    }
}

TEST_F(ExhibitionViewControllerTest, NoCategoriesLeaveAnEmptyMenu) {
    answerCategories(categoryPage({}));
    ExhibitionViewController *tab = openTab();
    // An empty answer changes nothing that could be waited for. The test waits for the request
    // instead, then leaves time for the reply to be handled.
    ASSERT_TRUE(waitUntil([&] { return service.requests(kCategories).size() == 1; }));
    pump(100);
    EXPECT_EQ(tab->menuController()->pageCount(), 0);
    EXPECT_EQ(tab->menuController()->menuBar()->count(), 0);
    // Asking for a page of an empty menu gives null, not an out-of-range access.
    EXPECT_FALSE(tab->menuController()->pageAt(0));
}

TEST_F(ExhibitionViewControllerTest, FailedCategoriesToastAndFailedBannersStaySilent) {
    service.setOverride(kBanners, [](const sample::RecordedRequest &) {
        // The two failures carry different messages, so the toast's text shows which of them was
        // reported.
        return std::optional(answer(QJsonValue(), 1, 0, QStringLiteral("banner down")));
    });
    service.setOverride(kCategories, [](const sample::RecordedRequest &) {
        return std::optional(answer(QJsonValue(), 1, 0, QStringLiteral("服务繁忙")));
    });
    ExhibitionViewController *tab = openTab();
    ASSERT_TRUE(waitUntil([&] { return hudText(tab->view()) == u"服务繁忙"; }));
    ASSERT_TRUE(waitUntil([&] { return service.requests(kBanners).size() == 1; }));
    pump(100);
    // Checked again after the banner request has also had time to fail: its message must not have
    // replaced the categories' toast.
    EXPECT_EQ(hudText(tab->view()), u"服务繁忙");
    EXPECT_TRUE(tab->banners().isEmpty());
    EXPECT_EQ(tab->menuController()->pageCount(), 0);
}

TEST_F(ExhibitionViewControllerTest, TheSearchFieldOpensTheGlobalSearchWithoutAKeyboard) {
    ExhibitionViewController *tab = openFilledTab(3);
    ComSearchView *search = tab->headView()->vSearch();
    EXPECT_EQ(search->placeholder(), "搜索美食/酒店/景点等");
    // The field keeps 15 free on both sides: 375 - 2 * 15 = 345.
    EXPECT_EQ(search->geometry(), QRect(15, 59, 345, 32));
    tap(search->tfSearch());
    waitForAnimations();
    auto *presented = qobject_cast<ui::NavigationController *>(nav->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(qobject_cast<CommonSearchVC *>(presented->topViewController()));
    // The tap on the field opens the search screen and must not leave the field focused, as focus
    // would bring up the keyboard.
    EXPECT_FALSE(search->tfSearch()->hasFocus());
}

TEST_F(ExhibitionViewControllerTest, ABannerOpensItsScreenAndAPushShowsTheBar) {
    ExhibitionViewController *tab = openFilledTab(3);
    ASSERT_TRUE(waitUntil([&] { return tab->banners().size() == 3; }));
    const BannerAdDM &banner = tab->banners().at(0);
    // A precondition on the sample content: the expectations below hold for a banner of this type,
    // so a changed sample stops the test here.
    ASSERT_EQ(banner.show_type, 3);
    // Calls the carousel's callback with index 0 directly, so the result does not depend on which
    // banner is in front at that moment.
    tab->headView()->didSelectItemAtIndex(tab->headView()->vComBanner(), 0);
    waitForAnimations();
    auto *detail = qobject_cast<ExhRegDetailsController *>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->listDM().id, banner.param);
    // The banner's sed_id arrives as the item's seat_id, and its param as the id.
    EXPECT_EQ(detail->listDM().seat_id, banner.sed_id);
    nav->popViewController(false);
    waitForAnimations();
    // The article hides the bar as well, so this pop alone does not prove that the tab hides it
    // again. The plain controller pushed next shows the bar first.
    EXPECT_TRUE(nav->isNavigationBarHidden());

    // A screen with a bar of its own shows it over the tab, which hides it again on return.
    nav->pushViewController(new ui::ViewController, false);
    waitForAnimations();
    EXPECT_FALSE(nav->isNavigationBarHidden());
    nav->popViewController(false);
    waitForAnimations();
    EXPECT_TRUE(nav->isNavigationBarHidden());
}

} // namespace
