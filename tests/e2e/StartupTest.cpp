#include "AppComposition.h"
#include "BuildSettings.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/CustomTabBarController.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/PushServerManager.h"
#include "card/CardMainController.h"
#include "home/HomeViewController.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlCache.h"
#include "platform/services/MapService.h"
#include "platform/services/PushClient.h"
#include "platform/services/SocialShare.h"
#include "platform/services/UsageStatistics.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarItem.h"
#include "platform/ui/screens/Window.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"

#include <QAbstractNetworkCache>
#include <QChildEvent>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSet>
#include <QSettings>

using testsupport::waitUntil;

namespace {

// Reads the statistics file as one JSON object per line. A file that can't be opened gives an
// empty list, and a line that doesn't parse gives an empty object, so a caller using value(0) gets
// a failed comparison and not a crash.
QList<QJsonObject> statisticsEvents() {
    QList<QJsonObject> events;
    QFile file(platform::UsageStatistics::eventsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return events;
    // A newline at the end of the file leaves an empty last piece after the split, which would
    // otherwise count as an event.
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
        // The share records are static and carry over between tests. Clearing them after
        // composeApp() means the three registrations counted in the launch order test come from
        // the launch alone.
        platform::SocialShare::clearRecords();
    }
    // Undoes the set-up backwards: the delegate goes first, then the objects it left for later
    // deletion, and the base fixture last, so the app is gone before the service it talks to.
    void TearDown() override {
        delegate.reset();
        testsupport::releasePending();
        ServiceTest::TearDown();
    }

    // Runs a whole launch and waits until its animations are over, so the caller sees a settled
    // screen. The root is null if the window holds another kind of controller, which callers that
    // use it must check. The pointer goes stale once the app is reloaded or the delegate reset.
    CustomTabBarController *launch() {
        delegate = std::make_unique<AppDelegate>();
        EXPECT_TRUE(delegate->didFinishLaunchingWithOptions());
        auto *root =
            qobject_cast<CustomTabBarController *>(delegate->window()->rootViewController());
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns one.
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

namespace {

// The launch as it happens, step by step: the services' debug log reports the statistics start,
// the social registrations and the push start; the URL cache shows when it is made on the
// shared network manager. Before each of them it notes what the app had set up by then (the
// tab root in a key window, the map key), so the steps that report nothing take their place.
class LaunchJournal : public QObject {
public:
    LaunchJournal() {
        s_journal = this;
        QLoggingCategory::setFilterRules(QStringLiteral("brevan.services.debug=true"));
        m_previousHandler = qInstallMessageHandler(&LaunchJournal::message);
        platform::HttpClient::networkManager().installEventFilter(this);
    }
    ~LaunchJournal() override {
        platform::HttpClient::networkManager().removeEventFilter(this);
        qInstallMessageHandler(m_previousHandler);
        QLoggingCategory::setFilterRules(QString());
        s_journal = nullptr;
    }
    // The steps in the order they happened.
    QStringList steps() {
        note(QString()); // what the launch set up after its last report
        QStringList steps = m_steps;
        // A child is still being made when it is added, so what it is shows only now.
        for (auto it = m_children.crbegin(); it != m_children.crend(); ++it) {
            if (qobject_cast<QAbstractNetworkCache *>(it->first.data()))
                steps.insert(it->second, QStringLiteral("url cache"));
        }
        return steps;
    }

private:
    static void message(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (s_journal && qstrcmp(context.category, "brevan.services") == 0) {
            if (text.startsWith(QLatin1String(R"(statistics: {"event":"start")")))
                s_journal->note(QStringLiteral("statistics"));
            else if (text.startsWith(QLatin1String("social: registered")))
                s_journal->note(QStringLiteral("registration"));
            else if (text.startsWith(QLatin1String("push:")))
                s_journal->note(QStringLiteral("push"));
            else
                s_journal->note(QString());
        }
        if (s_journal && s_journal->m_previousHandler)
            s_journal->m_previousHandler(type, context, text);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::ChildAdded) {
            note(QString());
            m_children.append({static_cast<QChildEvent *>(event)->child(), m_steps.size()});
        }
        return QObject::eventFilter(watched, event);
    }
    void note(const QString &step) {
        AppDelegate *app = AppDelegate::shared();
        ui::Window *window = app ? app->window() : nullptr;
        const bool tabRoot = window && window->isKeyWindow() &&
                             qobject_cast<CustomTabBarController *>(window->rootViewController());
        if (tabRoot && !m_tabRoot)
            add(QStringLiteral("tab root"));
        m_tabRoot = tabRoot;
        const bool mapKey = !platform::MapService::apiKey().isEmpty();
        if (mapKey && !m_mapKey)
            add(QStringLiteral("map key"));
        m_mapKey = mapKey;
        if (!step.isEmpty())
            add(step);
    }
    void add(const QString &step) {
        if (m_steps.isEmpty() || m_steps.last() != step)
            m_steps << step;
    }

    static inline LaunchJournal *s_journal = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
    QStringList m_steps;
    QList<QPair<QPointer<QObject>, qsizetype>> m_children; // of the shared manager, where added
    bool m_tabRoot = false;
    bool m_mapKey = false;
};

} // namespace

TEST_F(StartupTest, LaunchRunsInOrderAndFirstAsksForTheObjectStoreSettings) {
    // The key and the push records are process-wide. A key left by an earlier test would already
    // be set at the first report and put "map key" ahead of "statistics".
    platform::MapService::setApiKey(QString());
    platform::PushClient::shared().clearRecords();
    QStringList steps;
    delegate = std::make_unique<AppDelegate>();
    {
        // The journal lives just for the launch call. Its steps are copied out before the block
        // ends, so what happens during the animations below is not part of the order.
        LaunchJournal journal;
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions());
        steps = journal.steps();
    }
    EXPECT_EQ(steps, (QStringList{"statistics", "tab root", "registration", "push", "map key",
                                  "url cache"}));
    testsupport::waitForAnimations();
    auto *root = qobject_cast<CustomTabBarController *>(delegate->window()->rootViewController());
    ASSERT_TRUE(root);
    EXPECT_TRUE(delegate->window()->isKeyWindow());
    EXPECT_EQ(root->viewControllers().size(), 5);

    // Each step with what it was given.
    EXPECT_EQ(statisticsEvents().value(0).value("event").toString(), "start");
    using platform::SocialShare;
    EXPECT_EQ(SocialShare::registrations().size(), 3);
    EXPECT_TRUE(platform::PushClient::shared().isStarted());
    EXPECT_EQ(platform::PushClient::shared().remoteRegistrations(), 1);
    EXPECT_EQ(platform::MapService::apiKey(), QString::fromUtf8(build::kMapKey));
    // 25 MiB in memory (25 * 1024 * 1024 = 26214400) and 100 MiB on disk.
    EXPECT_EQ(platform::UrlCache::memoryCapacity(), 26214400);
    EXPECT_EQ(platform::UrlCache::diskCapacity(), 104857600);

    // The object-store settings are the first request, an empty form POST.
    ASSERT_WAIT([&] { return !service.requests().isEmpty(); });
    const sample::RecordedRequest first = service.requests().first();
    EXPECT_EQ(first.path, "base/oss-api/info");
    EXPECT_EQ(first.method, "POST");
    EXPECT_TRUE(first.body.isEmpty());
    EXPECT_TRUE(
        first.headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
}

TEST_F(StartupTest, TheDeliveredDeviceTokenReachesThePushManagerThroughTheDelegate) {
    // A lambda used as a message handler can't capture, so the lines go into a static list. It
    // keeps its content if the test is repeated in one process, hence the clear.
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("brevan.shell.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &line) { lines << line; });
    launch();
    const bool delivered =
        waitUntil([] { return !PushServerManager::shared().deveiceToken().isEmpty(); });
    // The handler and the rules are put back before the first ASSERT, which would otherwise leave
    // the test with the handler still swallowing messages.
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
    // Equal cache keys mean the same shared image and not just an equal picture, so a tab that
    // loaded its icon a second time would show up here.
    QSet<qint64> shown;
    for (ui::ViewController *tab : root->viewControllers()) {
        shown << tab->tabBarItem()->image().cacheKey()
              << tab->tabBarItem()->selectedImage().cacheKey();
    }
    QSet<qint64> loadedAhead;
    for (const QString &name : CustomTabBarController::tabBarImages())
        loadedAhead << ui::Image::named(name).cacheKey();
    EXPECT_FALSE(shown.contains(0)) << "a tab without its icon";
    // Comparing sets checks both directions: a tab icon that was not loaded ahead fails, and so
    // does an image loaded ahead that no tab shows.
    EXPECT_EQ(shown, loadedAhead);
}

namespace {

// The desktop's locale variables for one launch; every one not named is unset.
struct Desktop {
    const char *language = nullptr; // LANGUAGE
    const char *lcAll = nullptr;
    const char *lang = nullptr;
};

// Changes the environment of the whole process until it is destroyed, so it has to stay alive
// while the launch reads its locale.
class DesktopLocale {
public:
    explicit DesktopLocale(const Desktop &desktop) {
        for (const char *name : kNames) {
            // An unset variable and an empty one both read as an empty value. The flag keeps them
            // apart, so the destructor removes the first and restores the second.
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        set("LANGUAGE", desktop.language);
        set("LC_ALL", desktop.lcAll);
        set("LANG", desktop.lang);
    }
    ~DesktopLocale() {
        for (const Saved &saved : m_saved) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

private:
    // LC_MESSAGES is cleared although a Desktop can't set it, because a value from the machine
    // running the tests would take precedence over LANG.
    static constexpr const char *kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    struct Saved {
        const char *name;
        QByteArray value;
        bool wasSet;
    };
    static void set(const char *name, const char *value) {
        if (value)
            qputenv(name, value);
    }
    QList<Saved> m_saved;
};

struct FirstLaunchCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    Desktop desktop;
    const char *appLanguage;
    const char *isEn; // as the first home request sends it
    Desktop later;    // a desktop in the other language for the second launch
};

// zh_CN and zh_SG lead to zh-Hans, while zh_TW and C lead to en. The two mixed rows show the
// precedence: LANGUAGE and LC_ALL each win over an English LANG. The last column points the other
// way in each row, so a second launch that chose anew would be noticed.
const FirstLaunchCase kFirstLaunches[] = {
    {"zh_CN", {nullptr, nullptr, "zh_CN.UTF-8"}, "zh-Hans", "0", {nullptr, nullptr, "en_US.UTF-8"}},
    {"zh_SG", {nullptr, nullptr, "zh_SG.UTF-8"}, "zh-Hans", "0", {nullptr, nullptr, "en_US.UTF-8"}},
    {"zh_TW", {nullptr, nullptr, "zh_TW.UTF-8"}, "en", "1", {nullptr, nullptr, "zh_CN.UTF-8"}},
    {"en_US", {nullptr, nullptr, "en_US.UTF-8"}, "en", "1", {nullptr, nullptr, "zh_CN.UTF-8"}},
    {"LANGUAGE_zh_CN_en",
     {"zh_CN:en", nullptr, "en_US.UTF-8"},
     "zh-Hans",
     "0",
     {nullptr, nullptr, "en_US.UTF-8"}},
    {"LC_ALL_over_LANG",
     {nullptr, "zh_CN.UTF-8", "en_US.UTF-8"},
     "zh-Hans",
     "0",
     {nullptr, nullptr, "en_US.UTF-8"}},
    {"C", {nullptr, nullptr, "C"}, "en", "1", {nullptr, nullptr, "zh_CN.UTF-8"}},
};

class FirstLaunchTest : public StartupTest, public ::testing::WithParamInterface<FirstLaunchCase> {
protected:
    // The account manager is shared by the whole process. Without the discard, an account loaded
    // by an earlier test would bring its own language flag into this launch.
    void SetUp() override {
        StartupTest::SetUp();
        AccountManager::shared().discardLoadedAccount();
    }
    void TearDown() override {
        StartupTest::TearDown();
        // Outstanding keychain work is finished before the loaded account is dropped, so it
        // doesn't run on into the next case.
        platform::Keychain::waitForPending();
        AccountManager::shared().discardLoadedAccount();
    }
    // Waits for a banner request and returns the flag of the earliest one recorded. After a
    // timeout the list is empty and value(0) gives a null string, which fails the caller's
    // comparison.
    QString firstHomeLanguageFlag() {
        const QString path = QStringLiteral("banner/banner-api/index");
        EXPECT_TRUE(waitUntil([&] { return !sent(path, "is_en").isEmpty(); }));
        return sent(path, "is_en").value(0);
    }
};

} // namespace

TEST_P(FirstLaunchTest, FollowsTheDesktopAndALaterLaunchKeepsIt) {
    const FirstLaunchCase &c = GetParam();
    ASSERT_FALSE(platform::UserDefaults::contains("appLanguage"));
    {
        DesktopLocale desktop(c.desktop);
        CustomTabBarController *root = launch();
        ASSERT_TRUE(root);
        EXPECT_EQ(appLanguage(), c.appLanguage);
        // Compares two yes-or-no answers, so one line serves both languages: the Chinese title
        // must appear for zh-Hans and must not appear for en.
        EXPECT_EQ(tabTitles(root).value(1) == u"会展服务", QString(c.appLanguage) == u"zh-Hans");
        EXPECT_EQ(firstHomeLanguageFlag(), c.isEn);
        // Both choices reach their files once the first frame is out.
        const QString file = platform::AppPaths::dataDir() + "/UserDefaults.ini";
        ASSERT_TRUE(waitUntil([&] {
            return QSettings(file, QSettings::IniFormat).value("appLanguage").toString() ==
                   c.appLanguage;
        }));
        delegate.reset();
    }
    // With the loaded account gone, the flag below can't come from the object the first launch
    // left in memory.
    AccountManager::shared().discardLoadedAccount();
    EXPECT_EQ(AccountManager::shared().account().is_en, QString(c.isEn).toLongLong());

    DesktopLocale changed(c.later);
    // The first launch's banner request is still recorded, and firstHomeLanguageFlag() would
    // return its flag in place of the second launch's.
    service.clearRequests();
    launch();
    EXPECT_EQ(appLanguage(), c.appLanguage);
    EXPECT_EQ(firstHomeLanguageFlag(), c.isEn);
}

INSTANTIATE_TEST_SUITE_P(Desktops, FirstLaunchTest, ::testing::ValuesIn(kFirstLaunches),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StartupTest, SecondLaunchKeepsTheStoredLanguage) {
    platform::UserDefaults::setValue("appLanguage", "en");
    launch();
    EXPECT_EQ(platform::UserDefaults::value("appLanguage").toString(), "en");
    // Assigning in launch() builds the new delegate before it destroys the old one, so the old one
    // is reset here to keep two from existing at once.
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
        // The card item, index 2, acts as a button: the selection stays on the home tab, whose
        // stack receives the screen.
        EXPECT_EQ(root->selectedIndex(), 0);
        ASSERT_EQ(home->viewControllers().size(), 2);
        EXPECT_TRUE(qobject_cast<CardMainController *>(home->topViewController()));
        EXPECT_NE(home->topViewController(), first.data());
        first = home->topViewController();
        // Takes the stack back from two screens to one, so the second tap must again give two. A
        // screen left behind would make it three.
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

    // reloadApp() replaces the root, which leaves the plain pointer dangling. The guarded one
    // shows that the old tabs were really deleted, and root is fetched again below.
    QPointer<ui::ViewController> oldRoot = root;
    platform::UserDefaults::setValue("appLanguage", "en");
    delegate->reloadApp();
    testsupport::waitForAnimations();
    testsupport::releasePending();
    EXPECT_TRUE(oldRoot.isNull());
    root = qobject_cast<CustomTabBarController *>(delegate->window()->rootViewController());
    ASSERT_TRUE(root);
    const QStringList english = tabTitles(root);
    // Equality alone would also hold if the translation were missing, since LocalizedText() then
    // returns its key. The next check rules that out.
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
