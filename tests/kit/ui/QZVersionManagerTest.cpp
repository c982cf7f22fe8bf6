/*
 * Drives the shared version manager against a local service whose lookup answer a test can
 * replace. A check started with a completion hands over the error or the record, while one started
 * without it shows its result as an alert in the fixture's window. Because the manager is a
 * singleton that outlives the test, the fixture points it at the local service and puts the
 * built-in address back afterwards. The tests start a check, let the event loop run until the
 * answer is in, then look at the outcome, the recorded requests, the top screen or the opener's
 * records.
 */
#include "kit/ui/QZVersionManager.h"
#include "BuildSettings.h"
#include "kit/ui/QZNavigationController.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/screens/Window.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"
#include "support/UrlOpenerRecorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace testsupport;

namespace {

const QString kKnownId = QStringLiteral("1000000001");

// What a completion reported. An empty error and an empty info also describe a check that found
// nothing, so calls is what tells an answer from no answer yet.
struct Outcome {
    int calls = 0;
    std::optional<QZError> error;
    std::optional<AppStoreInfoDM> info;
};

class QZVersionManagerTest : public ServiceTest {
protected:
    // The base class goes first because the lookup URL is built from the service's address. The
    // window gets a root screen and is made key so that an alert has something to appear over.
    void SetUp() override {
        ServiceTest::SetUp();
        manager().setLookupUrl(baseUrl() + QStringLiteral("/lookup"));
        window = std::make_unique<ui::Window>();
        window->setRootViewController(new QZNavigationController(new ui::ViewController));
        window->makeKeyAndVisible();
    }
    // The window goes first, with whatever alert is still on it. The manager then gets the
    // built-in address back, so that later tests in this process do not ask this fixture's
    // service.
    void TearDown() override {
        window.reset();
        releasePending();
        manager().setLookupUrl(QString::fromUtf8(build::kAppStoreLookupUrl));
        ServiceTest::TearDown();
    }
    static QZVersionManager &manager() { return QZVersionManager::shared(); }
    // The closure keeps a reference, so the Outcome must outlive the request. A repeated call
    // overwrites error and info but still counts, which is how a double answer would be noticed.
    QZVersionManager::Completion recorder(Outcome &out) {
        return [&out](const std::optional<QZError> &e, const std::optional<AppStoreInfoDM> &i) {
            ++out.calls;
            out.error = e;
            out.info = i;
        };
    }
    // The lookup answers one app with this version and page.
    void publish(const QString &version,
                 const QString &page = QStringLiteral("https://apps.apple.com/app/id1")) {
        // The record is the same whatever id is asked for: trackId stays 1 although the tests ask
        // for kKnownId.
        const QJsonObject app{{"trackId", 1},
                              {"version", version},
                              {"trackViewUrl", page},
                              {"releaseNotes", QStringLiteral("修复问题")}};
        const QByteArray body =
            QJsonDocument(QJsonObject{{"resultCount", 1}, {"results", QJsonArray{app}}}).toJson();
        // The body is captured by value because the handler runs after publish() has returned.
        service.setOverride(QStringLiteral("lookup"), [body](const sample::RecordedRequest &) {
            return std::optional(sample::Answer{200, body});
        });
    }
    // Null when the screen on top is not an alert, so the result doubles as the answer to "is one
    // shown?".
    ui::AlertController *shownAlert() const {
        return qobject_cast<ui::AlertController *>(window->topLevelViewController());
    }

    std::unique_ptr<ui::Window> window;
    UrlOpenerRecorder opener;
};

// There is no wait between the call and the checks: the completion has to run before
// checkWithAppId() returns.
TEST_F(QZVersionManagerTest, AnEmptyAppIdFailsAtOnceWithoutARequest) {
    Outcome out;
    manager().checkWithAppId(QString(), recorder(out));
    EXPECT_EQ(out.calls, 1);
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->code, 404);
    EXPECT_EQ(out.error->description, QStringLiteral("App ID not is nil"));
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(QZVersionManagerTest, ACallerGetsTheRecordAndNoAlert) {
    Outcome out;
    manager().checkWithAppId(kKnownId, recorder(out));
    ASSERT_TRUE(waitUntil([&] { return out.calls > 0; }));
    EXPECT_FALSE(out.error);
    ASSERT_TRUE(out.info);
    EXPECT_EQ(out.info->trackId, kKnownId);
    EXPECT_EQ(out.info->version, QStringLiteral("9.9.0"));
    EXPECT_EQ(out.info->bundleId, QStringLiteral("org.brevan.app"));
    EXPECT_EQ(out.info->trackViewUrl, QStringLiteral("https://apps.apple.com/app/id1000000001"));
    EXPECT_EQ(manager().dmInfo()->version, QStringLiteral("9.9.0"));
    const auto requests = service.requests(QStringLiteral("lookup"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).method, "GET");
    EXPECT_EQ(requests.at(0).queryItem(QStringLiteral("id")), kKnownId);
    // An alert could still come after the completion, so the event loop gets some time before its
    // absence is checked.
    pump(50);
    EXPECT_EQ(shownAlert(), nullptr);
}

// Both failures leave info empty and differ in the error: an empty result list gives none, an
// unreadable body gives the parse error. The second answer has status 200, so it is the parsing
// that fails and not the request.
TEST_F(QZVersionManagerTest, NoResultsFailsWithoutAnErrorAndBadJsonWithTheParseError) {
    Outcome none;
    manager().checkWithAppId(QStringLiteral("42"), recorder(none));
    ASSERT_TRUE(waitUntil([&] { return none.calls > 0; }));
    EXPECT_FALSE(none.error);
    EXPECT_FALSE(none.info);

    service.setOverride(QStringLiteral("lookup"), [](const sample::RecordedRequest &) {
        return std::optional(sample::Answer{200, "<html>", "text/html"});
    });
    Outcome bad;
    manager().checkWithAppId(kKnownId, recorder(bad));
    ASSERT_TRUE(waitUntil([&] { return bad.calls > 0; }));
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->code, QZVersionManager::kParseErrorCode);
}

// The second check starts before the event loop could deliver the first answer. The ids have
// different answers, a record and none, so swapped callers would show. The pump afterwards leaves
// time for an unwanted second call.
TEST_F(QZVersionManagerTest, OverlappingChecksEachAnswerTheirOwnCaller) {
    Outcome first, second;
    manager().checkWithAppId(kKnownId, recorder(first));
    manager().checkWithAppId(QStringLiteral("42"), recorder(second));
    ASSERT_TRUE(waitUntil([&] { return first.calls > 0 && second.calls > 0; }));
    pump(50);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(first.info);
    EXPECT_FALSE(second.info);
}

struct AlertCase {
    const char *name;
    QString version; // relative to the installed one
    bool alert;
};

class QZVersionManagerAlertTest : public QZVersionManagerTest,
                                  public ::testing::WithParamInterface<AlertCase> {};

TEST_P(QZVersionManagerAlertTest, WithoutACallerOnlyANewerVersionOffersTheUpdate) {
    publish(GetParam().version);
    manager().checkWithAppId(kKnownId);
    // Without a completion nothing signals the end of the check. The test waits for the request to
    // reach the service, then leaves time for the answer to be handled, which matters most for the
    // cases that expect no alert.
    ASSERT_TRUE(waitUntil([&] { return !service.requests(QStringLiteral("lookup")).isEmpty(); }));
    pump(100);
    ASSERT_TRUE(waitForAnimations());
    ui::AlertController *alert = shownAlert();
    EXPECT_EQ(alert != nullptr, GetParam().alert);
    if (alert) {
        EXPECT_EQ(alert->title(), QStringLiteral("发现新版本"));
        EXPECT_EQ(alert->message(), QStringLiteral("修复问题"));
    }
}

// The equal case takes its version from the build settings, so it stays equal when the app's
// version is raised.
INSTANTIATE_TEST_SUITE_P(Versions, QZVersionManagerAlertTest,
                         ::testing::Values(AlertCase{"equal", QString::fromUtf8(build::kAppVersion),
                                                     false},
                                           AlertCase{"newer", QStringLiteral("999.0"), true},
                                           AlertCase{"older", QStringLiteral("0.0.0.1"), false}),
                         [](const auto &info) { return std::string(info.param.name); });

struct PageCase {
    const char *name;
    const char *page;
    bool opened;
};

class QZVersionManagerPageTest : public QZVersionManagerTest,
                                 public ::testing::WithParamInterface<PageCase> {};

// Version 999.0 brings up the alert in each case, so the page address is what varies. The button
// closes the alert either way; a refused page just leaves the opener without a request.
TEST_P(QZVersionManagerPageTest, UpgradeOpensOnlyAnHttpsStorePage) {
    publish(QStringLiteral("999.0"), QString::fromUtf8(GetParam().page));
    manager().checkWithAppId(kKnownId);
    ASSERT_TRUE(waitUntil([&] { return findByText(window.get(), QStringLiteral("升级")); }));
    ASSERT_TRUE(waitForAnimations());
    tap(findByText(window.get(), QStringLiteral("升级")));
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(shownAlert(), nullptr) << "closed";
    EXPECT_EQ(opener.requests().size(), GetParam().opened ? 1 : 0);
    if (GetParam().opened) {
        EXPECT_EQ(opener.requests().first(), QUrl(QString::fromUtf8(GetParam().page)));
    }
}

// A subdomain of the store's host is accepted. The otherHost address merely begins with that
// host's name, so comparing by prefix would wrongly let it through.
INSTANTIATE_TEST_SUITE_P(
    Pages, QZVersionManagerPageTest,
    ::testing::Values(PageCase{"store", "https://apps.apple.com/cn/app/id1", true},
                      PageCase{"storeSubdomain", "https://itunes.apps.apple.com/app/id1", true},
                      PageCase{"plainHttp", "http://apps.apple.com/app/id1", false},
                      PageCase{"otherHost", "https://apps.apple.com.example.net/app", false},
                      PageCase{"script", "javascript:alert(1)", false}),
    [](const auto &info) { return std::string(info.param.name); });

// The default page is one the upgrade button would open, so an empty record is owed to the cancel
// button.
TEST_F(QZVersionManagerTest, CancelOpensNothing) {
    publish(QStringLiteral("999.0"));
    manager().checkWithAppId(kKnownId);
    ASSERT_TRUE(waitUntil([&] { return findByText(window.get(), QStringLiteral("取消")); }));
    ASSERT_TRUE(waitForAnimations());
    tap(findByText(window.get(), QStringLiteral("取消")));
    ASSERT_TRUE(waitForAnimations());
    EXPECT_TRUE(opener.requests().isEmpty());
}

// 1.9 is lower than 1.10 because 9 < 10 as numbers, although as text "1.10" sorts first. A version
// with more parts can be the newer one, as 1.0.1 is to 1, but 1.0 is not lower than 1. An empty
// published version is not newer than anything here, and an empty installed one is lower than 0.1.
TEST(QZVersionOrder, ComparesPartByPartAsNumbers) {
    const struct {
        const char *installed, *published;
        bool lower;
    } cases[] = {
        {"1.9", "1.10", true}, {"1.10", "1.9", false},    {"1.0", "1", false}, {"1", "1.0.1", true},
        {"2.0", "10.0", true}, {"1.2.3", "1.2.3", false}, {"1.2", "", false},  {"", "0.1", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QZVersionManager::isLowerVersion(QString::fromUtf8(c.installed),
                                                   QString::fromUtf8(c.published)),
                  c.lower)
            << c.installed << " vs " << c.published;
}

} // namespace
