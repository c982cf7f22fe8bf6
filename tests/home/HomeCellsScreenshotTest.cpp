#include "HomeCellsTest.h"

#include "app/shell/LocalizedText.h"
#include "home/HomeCardCell.h"
#include "home/HomeMainView.h"
#include "home/HomeServiceCell.h"
#include "home/HomeServiceDetailsController.h"
#include "home/HomeServiceHeaderView.h"
#include "home/HomeViewController.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/QZNavigationController.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/web/WebEngine.h"
#include "platform/ui/web/WebView.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class HomeCellsScreenshotTest : public HomeCellsTest {
protected:
    // The language is held in two places, the stored app setting and the account's is_en flag, so
    // both are changed together. "en" gives 1 and anything else 0.
    void useLanguage(const char *lang) {
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), QString::fromLatin1(lang));
        AccountManager::shared().account().is_en = qstrcmp(lang, "en") == 0 ? 1 : 0;
    }
    ui::TableView *showHome() {
        home = new HomeViewController;
        window->setRootViewController(new QZNavigationController(home));
        waitForAnimations();
        ui::TableView *table = home->mainView()->tableView();
        // Records a failure but does not return: GoogleTest's fatal assertions cannot be used in a
        // function that returns a value. The refresh being over is not enough, since the card rows
        // depend on replies of their own.
        EXPECT_WAIT([&] {
            return !table->refreshHeader()->isRefreshing() &&
                   table->numberOfRows(HomeMainView::CardRowsSection) > 0;
        });
        pump(500); // icons
        return table;
    }

    // The screen built by the latest showHome() call; the window's root controller holds it, so it
    // is not deleted here.
    HomeViewController *home = nullptr;
};

TEST_F(HomeCellsScreenshotTest, HomeScrolledToTheGridAndTheCardSection) {
    for (const char *lang : {"zh-Hans", "en"}) {
        useLanguage(lang);
        ui::TableView *table = showHome();
        // showHome() returns the table even if its wait ran out, so the round stops here when
        // there are no card rows to show.
        ASSERT_GT(table->numberOfRows(HomeMainView::CardRowsSection), 0) << lang;
        // Each picture shows its sections whole, with no text cut short but a card's own name
        // and summary, one line each.
        const auto expectShown = [&](std::initializer_list<ui::IndexPath> rows) {
            // The table has just been scrolled, so its cells have to be laid out for the new
            // offset before they are looked up.
            table->layoutIfNeeded();
            for (const ui::IndexPath &ip : rows) {
                SCOPED_TRACE(ip.section);
                const ui::TableViewCell *cell = table->cellForRow(ip);
                // A fatal assertion inside a lambda leaves the lambda alone; the test itself goes
                // on to the next picture.
                ASSERT_TRUE(cell);
                EXPECT_EQ(notShownWhole(cell), "");
                QList<const QWidget *> cardTexts;
                // Card rows are the one place where cut text is accepted, and there just for the
                // two labels found by object name. The button's caption still has to fit.
                if (ip.section == HomeMainView::CardRowsSection) {
                    for (const char *name : {"titleLabel", "contentLabel"})
                        cardTexts << cell->findChild<QWidget *>(QString::fromLatin1(name));
                }
                EXPECT_EQ(clippedTexts(cell, cardTexts), QStringList());
            }
        };
        // Puts the top of the grid section at the top of the table, so the grid and the special
        // section below it fall into one picture.
        table->setContentOffset(table->rectForSection(HomeMainView::CategoryGridSection).topLeft());
        pump(300); // icons
        renderToPng(window.get(), QStringLiteral("home-grid-") + lang);
        expectShown({{HomeMainView::CategoryGridSection, 0}, {HomeMainView::SpecialSection, 0}});
        table->setContentOffset(table->rectForSection(HomeMainView::CardTitleSection).topLeft());
        pump(500); // pictures
        const bool english = qstrcmp(lang, "en") == 0;
        // Finding the caption in the expected language shows that the switch reached the cells,
        // which a picture alone would not check.
        EXPECT_TRUE(findByText(table, english ? QStringLiteral("Claim") : QStringLiteral("领券")));
        EXPECT_TRUE(findByText(table, english ? QStringLiteral("Consumption card offers")
                                              : QStringLiteral("消费卡福利专区")));
        renderToPng(window.get(), QStringLiteral("home-cards-") + lang);
        expectShown({{HomeMainView::CardTitleSection, 0},
                     {HomeMainView::CardTabsSection, 0},
                     {HomeMainView::CardRowsSection, 0}});
    }
}

TEST_F(HomeCellsScreenshotTest, ServiceDetailInBothLanguages) {
    // param below is a path without a host, so the service address has to be in place before the
    // screen is made.
    QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
    for (const char *lang : {"zh-Hans", "en"}) {
        useLanguage(lang);
        const bool english = qstrcmp(lang, "en") == 0;
        InformCategoryDM dm;
        dm.id = QStringLiteral("201");
        dm.title = english ? QStringLiteral("Visa help") : QStringLiteral("签证咨询");
        dm.logo_url = baseUrl() + QStringLiteral("/images/icon-visa.png");
        dm.content = QStringLiteral("<p>x</p>");
        dm.param = QStringLiteral("pages/%1/category/201.html").arg(english ? "en" : "zh");
        // Removes the detail screen of the previous language, so the one checked next sits
        // directly on the root.
        navigation->popToRootViewController(false);
        navigation->pushViewController(HomeServiceCell::screenFor(dm), false);
        waitForAnimations();
        auto *detail = qobject_cast<HomeServiceDetailsController *>(top());
        ASSERT_TRUE(detail);
        // The web view reports a height above zero once it has content, which can take a while; up
        // to 30 seconds are allowed.
        ASSERT_WAIT([&] { return detail->webView()->contentHeight() > 0; }, 30000);
        pump(800); // the page's pictures
        renderToPng(window.get(), QStringLiteral("service-detail-") + lang);
        // The header with its picture and title, the page below it and the way back show whole.
        detail->view()->layoutIfNeeded();
        const QWidget *parts[] = {detail->detailView(), detail->returnBtn()};
        for (const QWidget *part : parts)
            EXPECT_EQ(notShownWhole(part), "");
        EXPECT_EQ(notShownWhole(findByText(detail->view(), dm.title)), "");
        EXPECT_EQ(clippedTexts(detail->view()), QStringList());
        // mapTo() converts the view's corner into window coordinates; its own geometry is relative
        // to its parent and could not be compared with the window's height.
        const QRect page(detail->webView()->mapTo(window.get(), QPoint()),
                         detail->webView()->size());
        EXPECT_TRUE(detail->webView()->isVisible());
        // Just the top edge has to be on screen. The page may run past the bottom, which is why it
        // is left out of the parts that must show whole.
        EXPECT_LT(page.top(), window->height()) << "the page starts on screen";
        EXPECT_GT(page.height(), 0);
    }
}

// Every text the home cells show has its English entry.
TEST(HomeCellTexts, EveryKeyHasAnEnglishEntry) {
    // The Chinese texts are themselves the lookup keys, so changing one in a cell calls for the
    // same change here and in the table.
    const char *keys[] = {"Calvera城市服务特别专区",
                          "在线翻译",
                          "热点地图",
                          "zu消费卡福利专区",
                          "领券",
                          "已领取",
                          "领取成功",
                          "猜你喜欢"};
    for (const char *key : keys) {
        const QString english = platform::Bundle::localizedString(
            QString::fromUtf8(key), QStringLiteral("Language"), QStringLiteral("en"));
        EXPECT_FALSE(english.isEmpty()) << key;
        // An entry equal to its key counts as missing too, since the user would then see the
        // Chinese text in English mode.
        EXPECT_NE(english, QString::fromUtf8(key)) << key;
    }
}

} // namespace
