#include "app/session/AccountManager.h"
#include "home/HomeMainView.h"
#include "home/HomeViewController.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/QZNavigationController.h"
#include "platform/foundation/Keychain.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "support/AccountServiceTest.h"
#include "support/ToastRecorder.h"
#include "support/UiTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace testsupport;

namespace {

const QString kBanners = QStringLiteral("banner/banner-api/index");
const QString kCategories = QStringLiteral("information/information-category-api/index");
const QString kGuessLike = QStringLiteral("information/information-api/guess-like");
// Three paths cover the five requests of a refresh, so overriding these is enough to reach them
// all.
const QStringList kHomePaths{kBanners, kCategories, kGuessLike};

// A file that is absent or cannot be opened gives empty bytes, so comparing two reads also works
// when no account has been stored yet.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds one good reply that carries all items at once, with ids running from "0" to count - 1.
QByteArray manyLikes(int count) {
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"id", QString::number(i)},
                                {"title", QStringLiteral("item %1").arg(i)},
                                {"seat_id", "1"}});
    return QJsonDocument(QJsonObject{{"errcode", 0},
                                     {"errmsg", ""},
                                     {"data", QJsonObject{{"list", list}, {"total_pages", count}}}})
        .toJson(QJsonDocument::Compact);
}

// Every answer of the five home requests goes wrong in one way; the next good answer must show.
class HomeFaultTest : public AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        window = std::make_unique<ui::Window>();
        home = new HomeViewController;
        window->setRootViewController(new QZNavigationController(home));
        window->makeKeyAndVisible();
        waitForAnimations();
        ASSERT_TRUE(waitUntil([&] { return !refreshing(); }, 10000));
        // Starts from a filled screen. If this fails, GoogleTest skips the test body, so no case
        // is run on a home screen that never loaded.
        ASSERT_FALSE(home->mainView()->banners().isEmpty());
    }
    void TearDown() override {
        // The window goes first and takes the home screen with it; what is still pending is then
        // released before the base class takes its own fixture down.
        window.reset();
        releasePending();
        QZNetworkConfig::sharedConfig().timeoutSeconds = 10.0;
        AccountServiceTest::TearDown();
    }
    bool refreshing() const {
        return home->mainView()->tableView()->refreshHeader()->isRefreshing();
    }
    void refreshAndWait(int timeoutMs = 10000) {
        home->mainView()->tableView()->refreshHeader()->beginRefreshing();
        // On a time-out this leaves the helper alone and the calling test continues, which is why
        // the fault test checks refreshing() again itself.
        ASSERT_TRUE(waitUntil([&] { return !refreshing(); }, timeoutMs));
        pump(50);
    }
    // The handlers run later, when requests arrive, so each keeps its own copy of the answer
    // instead of the reference passed in.
    void answerAll(const sample::Answer &answer) {
        for (const QString &path : kHomePaths)
            service.setOverride(path, [answer](const sample::RecordedRequest &) { return answer; });
    }

    std::unique_ptr<ui::Window> window;
    HomeViewController *home = nullptr;
};

} // namespace

TEST_F(HomeFaultTest, EveryFaultIsSurvivedAndTheNextGoodAnswerShows) {
    struct Case {
        const char *name;
        sample::Answer answer;
        QString toast; // the text the user sees, or empty for none
        double timeoutSeconds = 10.0;
    };
    const QByteArray good = R"({"errcode":0,"errmsg":"","data":{"list":[],"total_pages":0}})";
    // Transport faults and HTTP 500 each have their own text, and a service refusal shows the
    // service's errmsg. Replies that are not JSON, are cut off or have data of the wrong type pass
    // without a message. The time-out row holds its reply for 3000 ms while the request gives up
    // after 0.4 s.
    const Case cases[] = {
        {"HTTP 500", {500, "{}"}, "服务器出错，请稍后重试"},
        {"time-out", {200, good, "application/json", 3000}, "连接服务器超时，请稍后重试", 0.4},
        {"closed connection", {200, good, "application/json", 0, true}, "网络不给力，请稍后重试"},
        {"2xx HTML page",
         {200, "<html><body>Welcome to the airport Wi-Fi</body></html>", "text/html"},
         ""},
        {"body cut in the middle",
         {200, R"({"errcode":0,"errmsg":"","data":{"list":[{"id":"1","ti)"},
         ""},
        {"data of the wrong type", {200, R"({"errcode":0,"errmsg":"","data":"oops"})"}, ""},
        {"data a list of numbers", {200, R"({"errcode":0,"errmsg":"","data":[1,2,3]})"}, ""},
        {"empty list", {200, good}, ""},
        {"service refusal", {200, R"({"errcode":42,"errmsg":"服务维护中"})"}, "服务维护中"},
    };
    const QString accountFile = AccountManager::shared().accountFilePath();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each row, so the comparison covers the faulty refresh alone and not what
        // earlier rows may have stored.
        const QByteArray storedBefore = fileBytes(accountFile);
        // Lives for one row, so a toast from one fault is not counted for the next.
        ToastRecorder toasts;
        QZNetworkConfig::sharedConfig().timeoutSeconds = c.timeoutSeconds;
        answerAll(c.answer);
        refreshAndWait();
        EXPECT_FALSE(refreshing());
        // A silent fault allows no toast at all. Otherwise the expected text just has to be among
        // them, since several requests fail in the same refresh.
        if (c.toast.isEmpty())
            EXPECT_TRUE(toasts.texts.isEmpty()) << toasts.texts.join(" | ").toStdString();
        else
            EXPECT_TRUE(toasts.texts.contains(c.toast)) << toasts.texts.join(" | ").toStdString();
        EXPECT_EQ(fileBytes(accountFile), storedBefore);

        // The second half of the row: with the overrides gone and the normal time-out back, one
        // pull has to fill banners and likes again. After the empty-list row, for example, entries
        // can come from this new reply.
        service.clearOverrides();
        QZNetworkConfig::sharedConfig().timeoutSeconds = 10.0;
        refreshAndWait();
        EXPECT_FALSE(home->mainView()->banners().isEmpty());
        EXPECT_FALSE(home->mainView()->homeLikeDM().list.isEmpty());
    }
}

TEST_F(HomeFaultTest, AVeryLongListIsShownWithoutKeepingARowPerItem) {
    service.setOverride(kGuessLike, [](const sample::RecordedRequest &) {
        return sample::Answer{200, manyLikes(5000)};
    });
    refreshAndWait();
    EXPECT_EQ(home->mainView()->homeLikeDM().list.size(), 5000);
    // Scrolls far down, so the widgets are counted after the list has moved and not just for its
    // first rows.
    home->mainView()->tableView()->setContentOffset(QPointF(0, 1e6));
    pump(50);
    // With even one widget per item the count would pass 5000, so staying under 2000 shows that
    // the table builds rows for a part of the list.
    EXPECT_LT(home->mainView()->findChildren<QWidget *>().size(), 2000);
}

TEST_F(HomeFaultTest, FiveExpiredCallsRenewOnceAndAllShow) {
    bool done = false;
    AccountManager::loginWithUserName(
        "13800138000", AccountManager::passwordEncrypt("sample-pass-1"),
        [&](const std::optional<AccSigninResp> &) { done = true; },
        [&](const QZError &) { done = true; });
    // Both callbacks set done, so a refused login ends the wait as well; the next line tells the
    // two outcomes apart.
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_FALSE(AccountManager::isNeedLogin());
    const QString userName = AccountManager::shared().account().userName;

    service.expireAllTokens();
    // Forgets the login made above, so the login counted at the end is the one made for the
    // renewal.
    service.clearRequests();
    for (const QString &path : kHomePaths) {
        // The home paths take no session in the sample service: answer 10000 for the old token.
        const QString stale = AccountManager::shared().account().accessToken;
        // Captures the old token by value, because the account's token changes during the test. A
        // request with that token is told 10000; a repeat with the renewed one gets an empty
        // optional, which leaves it to the service's usual answer.
        service.setOverride(path, [stale](const sample::RecordedRequest &request) {
            if (request.field("token") == stale)
                return std::optional<sample::Answer>(
                    sample::Answer{200, R"({"errcode":10000,"errmsg":"登录已过期"})"});
            return std::optional<sample::Answer>();
        });
    }
    // Allows more time than a plain refresh, since it includes the failed calls, the renewal and
    // the repeated calls.
    refreshAndWait(15000);
    // Five calls are refused, but they have to share one login. Five logins here would mean that
    // each call renewed the session for itself.
    EXPECT_EQ(service.requests("usermember/user-api/login").size(), 1);
    EXPECT_FALSE(AccountManager::isNeedLogin());
    EXPECT_EQ(AccountManager::shared().account().userName, userName);
    EXPECT_FALSE(home->mainView()->banners().isEmpty());
    EXPECT_FALSE(home->mainView()->homeLikeDM().list.isEmpty());
}
