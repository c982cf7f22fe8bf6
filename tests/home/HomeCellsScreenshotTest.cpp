#include "HomeCellsTest.h"

#include "app/shell/LocalizedText.h"
#include "home/HomeCardCell.h"
#include "home/HomeMainView.h"
#include "home/HomeServiceCell.h"
#include "home/HomeServiceDetailsController.h"
#include "home/HomeViewController.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/QZNavigationController.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WebEngine.h"
#include "platform/ui/WebView.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class HomeCellsScreenshotTest : public HomeCellsTest {
protected:
    void useLanguage(const char *lang) {
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), QString::fromLatin1(lang));
        AccountManager::shared().account().is_en = qstrcmp(lang, "en") == 0 ? 1 : 0;
    }
    ui::TableView *showHome() {
        home = new HomeViewController;
        window->setRootViewController(new QZNavigationController(home));
        waitForAnimations();
        ui::TableView *table = home->mainView()->tableView();
        waitUntil([&] {
            return !table->refreshHeader()->isRefreshing() &&
                   table->numberOfRows(HomeMainView::CardRowsSection) > 0;
        });
        pump(500); // icons
        return table;
    }

    HomeViewController *home = nullptr;
};

TEST_F(HomeCellsScreenshotTest, HomeScrolledToTheGridAndTheCardSection) {
    for (const char *lang : {"zh-Hans", "en"}) {
        useLanguage(lang);
        ui::TableView *table = showHome();
        ASSERT_GT(table->numberOfRows(HomeMainView::CardRowsSection), 0) << lang;
        table->setContentOffset(table->rectForSection(HomeMainView::CategoryGridSection).topLeft());
        pump(300);
        EXPECT_FALSE(renderToPng(window.get(), QStringLiteral("home-grid-") + lang).isEmpty());
        table->setContentOffset(table->rectForSection(HomeMainView::CardTitleSection).topLeft());
        pump(500);
        const bool english = qstrcmp(lang, "en") == 0;
        EXPECT_TRUE(findByText(table, english ? QStringLiteral("Claim") : QStringLiteral("领券")));
        EXPECT_TRUE(findByText(table, english ? QStringLiteral("Consumption card offers")
                                              : QStringLiteral("消费卡福利专区")));
        EXPECT_FALSE(renderToPng(window.get(), QStringLiteral("home-cards-") + lang).isEmpty());
    }
}

TEST_F(HomeCellsScreenshotTest, ServiceDetailInBothLanguages) {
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
        navigation->popToRootViewController(false);
        navigation->pushViewController(HomeServiceCell::screenFor(dm), false);
        waitForAnimations();
        auto *detail = qobject_cast<HomeServiceDetailsController *>(top());
        ASSERT_TRUE(detail);
        waitUntil([&] { return detail->webView()->contentHeight() > 0; }, 30000);
        pump(800);
        EXPECT_FALSE(renderToPng(window.get(), QStringLiteral("service-detail-") + lang).isEmpty());
    }
}

// Every text the home cells show has its English entry.
TEST(HomeCellTexts, EveryKeyHasAnEnglishEntry) {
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
        EXPECT_NE(english, QString::fromUtf8(key)) << key;
    }
}

} // namespace
