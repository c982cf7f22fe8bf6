/*
 * Checks what happens when a call is answered with code 10000: the session is renewed by a silent
 * login with the stored name and password, and the call is sent again. The fixture stores a stale
 * token, and its login override decides, through validToken, which token test/signed will accept
 * from then on. holdSilentLogins() replaces the scheduler, so that a test can look at the delay
 * and the counter before it lets a login run; other tests let the real delay pass. The checks
 * compare the caller's outcome, the number of logins, the stored token and the presented texts.
 */
#include "app/session/AccountManager.h"
#include "kit/net/BaseParam.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/SessionRequest.h"
#include "platform/foundation/Keychain.h"
#include "support/AccountServiceTest.h"
#include "support/ServiceFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <vector>

using testsupport::waitUntil;

namespace {

struct ItemData {
    QString id;
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (id))

struct ItemResp : BaseResponse {
    ItemData data;
};
BOOST_DESCRIBE_STRUCT(ItemResp, (BaseResponse), (data))

struct PlainParam {
    QString token;
    QString word;
};
BOOST_DESCRIBE_STRUCT(PlainParam, (), (token, word))

struct Outcome {
    // Set by the callback, because error and response can both stay empty, as they do when the
    // session is ended.
    bool done = false;
    std::optional<QZError> error;
    std::optional<ItemResp> response;
};

// The service's "test/signed" path accepts only the token of the last accepted login.
class SessionRenewalTest : public testsupport::AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        AccountModel &account = AccountManager::shared().account();
        account.userName = "13800138000";
        account.password = "stored-hash";
        account.accessToken = "stale";
        AccountManager::shared().saveAccount();

        service.setOverride("test/signed", [this](const sample::RecordedRequest &request) {
            // While no token has been granted all calls expire; without the empty check a request
            // with an empty token would match.
            if (!validToken.isEmpty() && request.field("token") == validToken)
                return sample::Answer{200, R"({"errcode":0,"data":{"id":"ok"}})"};
            return sample::Answer{200, R"({"errcode":10000,"errmsg":"登录已过期"})"};
        });
        answerLogins(R"({"errcode":0,"data":{"uid":"5","token":{"token":"fresh"}}})", "fresh");
    }

    void answerLogins(const QByteArray &json, const QString &tokenItGrants, int status = 200) {
        service.setOverride("usermember/user-api/login",
                            [=, this](const sample::RecordedRequest &) {
                                // Set when the login request arrives, not when the override is
                                // installed, so the stale token stays refused until then.
                                validToken = tokenItGrants;
                                return sample::Answer{status, json};
                            });
    }

    void TearDown() override {
        // The holding scheduler captures this fixture and SessionRenewal outlives it, so an empty
        // one takes its place.
        SessionRenewal::shared().setScheduler({});
        AccountServiceTest::TearDown();
    }

    template <class Param> void send(Outcome &outcome, const Param &param) {
        // The outcome is written through a reference and must live until the callback has run.
        SessionRequest::postWithParam<ItemResp>(
            param, "test/signed",
            [&outcome](const std::optional<QZError> &error,
                       const std::optional<ItemResp> &response) {
                outcome = {true, error, response};
            });
    }

    // Holds the silent logins back until runNextLogin(), noting each one's delay.
    void holdSilentLogins() {
        SessionRenewal::shared().setScheduler([this](int delayMs, std::function<void()> run) {
            delays.push_back(delayMs);
            held.push_back(std::move(run));
        });
    }
    void runNextLogin() {
        ASSERT_FALSE(held.empty());
        // Taken out of the list before it runs, because the run may lead to another expiry that
        // adds to held.
        std::function<void()> run = std::move(held.front());
        held.erase(held.begin());
        run();
    }

    Outcome sendAndWait(int timeoutMs = 5000) {
        Outcome outcome;
        send(outcome, BaseParam{});
        EXPECT_TRUE(waitUntil([&] { return outcome.done; }, timeoutMs));
        return outcome;
    }

    int logins() const { return int(service.requests("usermember/user-api/login").size()); }

    QString validToken;
    std::vector<int> delays;
    std::vector<std::function<void()>> held;
};

} // namespace

TEST_F(SessionRenewalTest, ExpiredCallSucceedsAfterOneSilentLogin) {
    holdSilentLogins();
    Outcome outcome;
    send(outcome, BaseParam{});
    ASSERT_WAIT([&] { return delays.size() == 1; });
    EXPECT_EQ(delays, std::vector<int>{1000}) << "the silent login waits one second";
    EXPECT_EQ(logins(), 0);
    EXPECT_FALSE(outcome.done) << "the caller hears nothing yet";
    runNextLogin();
    ASSERT_WAIT([&] { return outcome.done; });
    ASSERT_TRUE(outcome.response.has_value());
    EXPECT_TRUE(outcome.response->success);
    EXPECT_EQ(outcome.response->data.id, "ok");
    EXPECT_EQ(delays.size(), 1);
    EXPECT_EQ(logins(), 1);
    // The accepted repeat has set the count of expiries in a row back to 0.
    EXPECT_EQ(SessionRenewal::shared().counter(), 0);
    EXPECT_EQ(AccountManager::shared().account().accessToken, "fresh");

    const auto login = service.requests("usermember/user-api/login").first();
    EXPECT_EQ(login.field("phone"), "13800138000");
    EXPECT_EQ(login.field("password"), "stored-hash");
    EXPECT_TRUE(presented.isEmpty());
}

TEST_F(SessionRenewalTest, RepeatedExpiryEndsTheSessionAfterThreeSilentLogins) {
    // The login is accepted but no token becomes valid, so each repeated call expires again.
    answerLogins(R"({"errcode":0,"data":{"uid":"5","token":{"token":"never-valid"}}})", QString());
    holdSilentLogins();
    Outcome outcome;
    send(outcome, BaseParam{});
    // Each expiry in a row waits a second longer before its silent login.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_WAIT([&] { return int(delays.size()) == n; });
        EXPECT_EQ(delays.back(), n * 1000);
        EXPECT_EQ(SessionRenewal::shared().counter(), n);
        EXPECT_EQ(logins(), n - 1) << "no login before its delay is over";
        EXPECT_FALSE(outcome.done);
        runNextLogin();
        ASSERT_WAIT([&] { return logins() == n; });
    }
    // The fourth expiry ends the session at once.
    ASSERT_WAIT([&] { return outcome.done; });
    EXPECT_EQ(delays, (std::vector<int>{1000, 2000, 3000}));
    EXPECT_TRUE(held.empty());
    EXPECT_EQ(logins(), 3);
    // The fourth expiry asked for no further login; the caller gets its callback with neither an
    // error nor a response.
    EXPECT_FALSE(outcome.error.has_value());
    EXPECT_FALSE(outcome.response.has_value());
    EXPECT_TRUE(AccountManager::shared().account().accessToken.isEmpty());
    EXPECT_EQ(presented, QStringList{"登录失败，请手动重试"});
    // Ending the session also clears the count, so a later expiry starts with the one-second delay
    // again.
    EXPECT_EQ(SessionRenewal::shared().counter(), 0);
}

TEST_F(SessionRenewalTest, CallsThatExpireTogetherShareOneSilentLogin) {
    // All five go out with the stale token before any answer is handled, so the expiries overlap
    // while one login is pending; the real scheduler is in use here.
    Outcome outcomes[5];
    for (Outcome &outcome : outcomes)
        send(outcome, BaseParam{});
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(std::begin(outcomes), std::end(outcomes),
                           [](const Outcome &o) { return o.done; });
    }));
    for (const Outcome &outcome : outcomes) {
        ASSERT_TRUE(outcome.response.has_value());
        EXPECT_TRUE(outcome.response->success);
    }
    EXPECT_EQ(logins(), 1);
    EXPECT_TRUE(presented.isEmpty());
    EXPECT_EQ(AccountManager::shared().account().accessToken, "fresh");
}

TEST_F(SessionRenewalTest, RefusedSilentLoginEndsTheSessionWithTheServiceText) {
    struct Case {
        QByteArray reply;
        QString errmsg;
        QString hint;
    };
    const Case cases[] = {
        {R"({"errcode":1200,"errmsg":"账号已在别处登录"})", "账号已在别处登录",
         "已自动登出，请重新登录"},
        {R"({"errcode":20001,"errmsg":"密码错误"})", "密码错误", "登录失败，请重新登录"},
    };
    for (const Case &c : cases) {
        presented.clear();
        // The case before has emptied the token, so the stale one is put back.
        AccountManager::shared().account().accessToken = "stale";
        answerLogins(c.reply, QString());
        const Outcome outcome = sendAndWait();
        EXPECT_FALSE(outcome.error.has_value());
        ASSERT_TRUE(outcome.response.has_value());
        EXPECT_FALSE(outcome.response->success);
        // The caller gets the refused login's reply, not the expiry that led to it.
        EXPECT_EQ(outcome.response->errmsg, c.errmsg);
        EXPECT_TRUE(AccountManager::shared().account().accessToken.isEmpty());
        EXPECT_EQ(presented, QStringList{c.hint});
    }
}

TEST_F(SessionRenewalTest, TransportFailureDuringSilentLoginKeepsTheToken) {
    // Status 500 makes the login fail as a transport error, which says nothing about the
    // credentials, so the session is kept.
    answerLogins("{}", QString(), 500);
    const Outcome outcome = sendAndWait();
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->code, QZError::BadServerResponse);
    EXPECT_EQ(AccountManager::shared().account().accessToken, "stale");
    EXPECT_TRUE(presented.isEmpty());
    EXPECT_EQ(SessionRenewal::shared().counter(), 1);
    // The next answer of another code resets the count.
    validToken = "stale";
    // The stored token is now accepted at the first try, so the count falls from 1 to 0 without a
    // login.
    sendAndWait();
    EXPECT_EQ(SessionRenewal::shared().counter(), 0);
}

TEST_F(SessionRenewalTest, SignedOutUserRenewsWithoutPassword) {
    AccountManager::shared().account().password.clear();
    answerLogins(R"({"errcode":20002,"errmsg":"请输入密码"})", QString());
    const Outcome outcome = sendAndWait();
    const auto login = service.requests("usermember/user-api/login").first();
    // With an empty password the login is still sent, but the field is missing, not blank.
    EXPECT_TRUE(login.field("password").isNull());
    ASSERT_TRUE(outcome.response.has_value());
    EXPECT_EQ(outcome.response->errmsg, "请输入密码");
}

TEST_F(SessionRenewalTest, RecordsOutsideBaseParamAreResentUnchanged) {
    validToken = "fresh";
    service.setOverride("test/signed", [](const sample::RecordedRequest &request) {
        // The first call gets the expiry; the second gets its own token back as the id, which
        // shows what was sent on the repeat.
        static int calls = 0;
        return ++calls == 1 ? sample::Answer{200, R"({"errcode":10000})"}
                            : sample::Answer{200, R"({"errcode":0,"data":{"id":")" +
                                                      request.field("token").toUtf8() + "\"}}"};
    });
    Outcome outcome;
    send(outcome, PlainParam{"own-token", "w"});
    ASSERT_TRUE(waitUntil([&] { return outcome.done; }));
    ASSERT_TRUE(outcome.response.has_value());
    // The login granted fresh, yet the repeat carried own-token: a record not derived from
    // BaseParam is sent again as it was.
    EXPECT_EQ(outcome.response->data.id, "own-token");
}
