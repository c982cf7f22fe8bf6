#include "AppComposition.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/CustomTabBarController.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/PushServerManager.h"
#include "card/CardMainController.h"
#include "home/HomeViewController.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/SocialShare.h"
#include "platform/services/UsageStatistics.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Window.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QSet>
#include <QSettings>

using testsupport::waitUntil;

namespace {

QList<QJsonObject> statisticsEvents() {
    QList<QJsonObject> events;
    QFile file(platform::UsageStatistics::eventsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return events;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            events << QJsonDocument::fromJson(line).object();
    }
    return events;
}

class StartupTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        composeApp();
        platform::SocialShare::clearRecords();
    }
    void TearDown() override {
        delegate.reset();
        testsupport::releasePending();
        ServiceTest::TearDown();
    }

    CustomTabBarController *launch() {
        delegate = std::make_unique<AppDelegate>();
        EXPECT_TRUE(delegate->didFinishLaunchingWithOptions());
        auto *root =
            qobject_cast<CustomTabBarController *>(delegate->window()->rootViewController());
        EXPECT_NE(root, nullptr);
        testsupport::waitForAnimations();
        return root;
    }

    QStringList tabTitles(CustomTabBarController *root) const {
        QStringList titles;
        for (ui::ViewController *tab : root->viewControllers())
            titles << tab->tabBarItem()->title();
        return titles;
    }

    std::unique_ptr<AppDelegate> delegate;
};

} // namespace

TEST_F(StartupTest, LaunchRunsInOrderAndFirstAsksForTheObjectStoreSettings) {
    CustomTabBarController *root = launch();
    ASSERT_TRUE(root);
    EXPECT_TRUE(delegate->window()->isKeyWindow());
    EXPECT_EQ(root->viewControllers().size(), 5);

    const QList<QJsonObject> events = statisticsEvents();
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first().value("event").toString(), "start");

    ASSERT_TRUE(waitUntil([&] { return !service.requests().isEmpty(); }));
    const sample::RecordedRequest first = service.requests().first();
    EXPECT_EQ(first.path, "base/oss-api/info");
    EXPECT_EQ(first.method, "POST");
    EXPECT_TRUE(first.body.isEmpty());
    EXPECT_TRUE(
        first.headers.value("content-type").startsWith("application/x-www-form-urlencoded"));

    EXPECT_EQ(platform::SocialShare::registrations().size(), 3);
}

TEST_F(StartupTest, TheDeliveredDeviceTokenReachesThePushManagerThroughTheDelegate) {
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("brevan.shell.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &line) { lines << line; });
    launch();
    const bool delivered =
        waitUntil([] { return !PushServerManager::shared().deveiceToken().isEmpty(); });
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_TRUE(delivered);
    EXPECT_EQ(
        lines.filter(QStringLiteral("didRegisterForRemoteNotificationsWithDeviceToken")).size(), 1)
        << lines.join(u'\n').toStdString();
}

TEST_F(StartupTest, TheIconsLoadedAheadAreTheTabsOwn) {
    CustomTabBarController *root = launch();
    ASSERT_TRUE(root);
    QSet<qint64> shown;
    for (ui::ViewController *tab : root->viewControllers()) {
        shown << tab->tabBarItem()->image().cacheKey()
              << tab->tabBarItem()->selectedImage().cacheKey();
    }
    QSet<qint64> loadedAhead;
    for (const QString &name : CustomTabBarController::tabBarImages())
        loadedAhead << ui::Image::named(name).cacheKey();
    EXPECT_FALSE(shown.contains(0)) << "a tab without its icon";
    EXPECT_EQ(shown, loadedAhead);
}

TEST(StartupLanguage, FirstLaunchChoosesByTheFirstPreferredLanguage) {
    struct Case {
        QStringList preferred;
        QString language;
    };
    const Case cases[] = {
        {{"zh-Hans-CN", "en-US"}, "zh-Hans"},
        {{"zh-Hans-HK"}, "zh-Hans"},
        {{"zh-Hant-TW", "zh-Hans-CN"}, "en"},
        {{"en-US", "zh-Hans-CN"}, "en"},
        {{"ja-JP"}, "en"},
        {{}, "en"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppDelegate::defaultLanguage(c.preferred), c.language)
            << c.preferred.join(",").toStdString();
}

TEST_F(StartupTest, FirstLaunchLanguageShowsAtOnceAndIsStoredAfterTheFirstFrame) {
    ASSERT_FALSE(platform::UserDefaults::contains("appLanguage"));
    CustomTabBarController *root = launch();
    ASSERT_TRUE(root);
    const QString chosen = AppDelegate::defaultLanguage(QLocale::system().uiLanguages());
    EXPECT_EQ(appLanguage(), chosen);
    EXPECT_EQ(tabTitles(root).value(1) == u"会展服务", chosen == u"zh-Hans");
    const QString file = platform::AppPaths::dataDir() + "/UserDefaults.ini";
    ASSERT_TRUE(waitUntil([&] {
        return QSettings(file, QSettings::IniFormat).value("appLanguage").toString() == chosen;
    }));
}

TEST_F(StartupTest, SecondLaunchKeepsTheStoredLanguage) {
    platform::UserDefaults::setValue("appLanguage", "en");
    launch();
    EXPECT_EQ(platform::UserDefaults::value("appLanguage").toString(), "en");
    delegate.reset();
    launch();
    EXPECT_EQ(platform::UserDefaults::value("appLanguage").toString(), "en");
}

TEST_F(StartupTest, CardTabPushesACardScreenOntoTheStackInFront) {
    CustomTabBarController *root = launch();
    ASSERT_TRUE(root);
    auto *home = qobject_cast<ui::NavigationController *>(root->viewControllers().at(0));
    ASSERT_TRUE(home);
    // Pushed screens hide the tab bar, so each tap comes from the home screen.
    QPointer<ui::ViewController> first;
    for (int taps = 1; taps <= 2; ++taps) {
        testsupport::tapAt(
            delegate->window(),
            root->tabBar()->mapTo(delegate->window(), root->tabBar()->itemRect(2).center()));
        testsupport::waitForAnimations();
        EXPECT_EQ(root->selectedIndex(), 0);
        ASSERT_EQ(home->viewControllers().size(), 2);
        EXPECT_TRUE(qobject_cast<CardMainController *>(home->topViewController()));
        EXPECT_NE(home->topViewController(), first.data());
        first = home->topViewController();
        home->popViewController(false);
        testsupport::waitForAnimations();
    }
}

TEST_F(StartupTest, ReloadRebuildsEveryTabInTheOtherLanguage) {
    platform::UserDefaults::setValue("appLanguage", "zh-Hans");
    CustomTabBarController *root = launch();
    ASSERT_TRUE(root);
    EXPECT_EQ(tabTitles(root), (QStringList{"Brevan", "会展服务", "", "客服中心", "个人中心"}));
    testsupport::renderToPng(delegate->window(), "startup-root-zh-Hans");

    QPointer<ui::ViewController> oldRoot = root;
    platform::UserDefaults::setValue("appLanguage", "en");
    delegate->reloadApp();
    testsupport::waitForAnimations();
    testsupport::releasePending();
    EXPECT_TRUE(oldRoot.isNull());
    root = qobject_cast<CustomTabBarController *>(delegate->window()->rootViewController());
    ASSERT_TRUE(root);
    const QStringList english = tabTitles(root);
    EXPECT_EQ(english.at(1), LocalizedText("会展服务"));
    EXPECT_NE(english.at(1), "会展服务");
    EXPECT_NE(english.at(3), "客服中心");
    testsupport::renderToPng(delegate->window(), "startup-root-en");
}

TEST_F(StartupTest, MissingEntryShowsTheKey) {
    platform::UserDefaults::setValue("appLanguage", "en");
    EXPECT_EQ(LocalizedText("一个没有翻译的词"), "一个没有翻译的词");
    EXPECT_EQ(LocalizedText("Brevan"), "Brevan");
}
