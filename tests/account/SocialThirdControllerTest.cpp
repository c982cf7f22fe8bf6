/*
 * Tests sign-in through WeChat, QQ and Weibo, from the app's answer to the text or identity that
 * the caller receives. The answer is set on the shared service first; a sign-in then asks for it,
 * and WeChat and Weibo go on to make web requests that the sample service records or has
 * overridden. Each sign-in ends in a success or a failure callback, which the helpers collect into
 * one outcome. Further tests cover the error texts, the choice of the web root, the handling of
 * opened links and what the log may contain.
 */
#include "AccountScreenTest.h"

#include "BuildSettings.h"
#include "account/SocialOpenApi.h"
#include "account/SocialThirdController.h"
#include "platform/services/SocialShare.h"

#include <QLoggingCategory>
#include <QUrlQuery>

using namespace testsupport;
using platform::SocialShare;

namespace {

const QString kTokenPath = QStringLiteral("sns/oauth2/access_token");
const QString kUserPath = QStringLiteral("sns/userinfo");
const QString kWeiboPath = QStringLiteral("2/users/show.json");
const QString kNetworkText = QStringLiteral("网络不给力，请稍后重试");

// A granted answer carries values and the error code 0; a refused one has no values and a code
// that is later turned into text.
SocialShare::AuthAnswer granted(QVariantMap values) {
    return {true, std::move(values), {}, 0};
}

SocialShare::AuthAnswer refused(int code) {
    return {false, {}, QStringLiteral("refused"), code};
}

// The status defaults to 200, so a test can send an error body over a successful transfer, or a
// failed transfer by passing another status.
sample::Answer jsonAnswer(const QByteArray &body, int status = 200) {
    return sample::Answer{status, body, "application/json"};
}

// What one sign-in gave its callbacks.
struct Outcome {
    // Set last by either callback, so the value or message is in place when the wait ends.
    bool done = false;
    std::optional<QString> value;   // success
    std::optional<QString> message; // failure
};

class SocialThirdControllerTest : public AccountScreenTest {
protected:
    // Requests made while the base fixture starts up are dropped, which lets the tests expect
    // exact counts.
    void SetUp() override {
        AccountScreenTest::SetUp();
        service.clearRequests();
    }
    void TearDown() override {
        SocialShare::clearRecords();
        AccountScreenTest::TearDown();
    }
    // The fatal check needs a function returning void, which is why the wait is separate from the
    // helpers. On a timeout just this function returns, and the caller goes on with an outcome
    // that has neither value nor message.
    static void finish(Outcome &outcome) {
        ASSERT_TRUE(waitUntil([&] { return outcome.done; }));
    }
    // The callbacks write to a local by reference, so the helper has to wait for one of them
    // before it returns. Of the user record only the openid is kept.
    Outcome wechat() {
        Outcome outcome;
        SocialThirdController::authWechatSuccess(
            [&outcome](const WXUserInfo &info) {
                outcome.value = info.openid;
                outcome.done = true;
            },
            [&outcome](const QString &message) {
                outcome.message = message;
                outcome.done = true;
            });
        finish(outcome);
        return outcome;
    }
    // Takes the sign-in as a function pointer, because the QQ and Weibo calls have the same
    // signature. WeChat needs its own helper since its success callback receives a user record
    // instead of a string.
    Outcome textSignIn(void (*signIn)(std::function<void(const QString &)>,
                                      SocialThirdController::Failure)) {
        Outcome outcome;
        signIn(
            [&outcome](const QString &value) {
                outcome.value = value;
                outcome.done = true;
            },
            [&outcome](const QString &message) {
                outcome.message = message;
                outcome.done = true;
            });
        finish(outcome);
        return outcome;
    }
};

// The same number means different things on each platform: -4 is a failed authorisation for
// WeChat, a cancelled action for QQ and an unknown error for Weibo. QQ has one fallback text for
// codes without a meaning of their own, even for 0, so these functions are not a test for success.
TEST(SocialErrorTextTest, EachPlatformNamesItsCodes) {
    struct Case {
        int code;
        const char *wechat, *qq, *weibo;
    } cases[] = {
        {-1, "未知错误", "您已取消操作", "您已取消操作"},
        {-2, "您已取消操作", "操作失败", "发送失败"},
        {-3, "发送失败", "操作失败", "微博授权失败"},
        {-4, "微信授权失败", "您已取消操作", "未知错误"},
        {-5, "微信不支持", "操作失败", "未知错误"},
        {-8, "未知错误", "操作失败", "微博分享失败"},
        {0, "未知错误", "操作失败", "未知错误"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SocialThirdController::wechatErrorCode(c.code), QString::fromUtf8(c.wechat));
        EXPECT_EQ(SocialThirdController::QQErrorCode(c.code), QString::fromUtf8(c.qq));
        EXPECT_EQ(SocialThirdController::weiboErrorCode(c.code), QString::fromUtf8(c.weibo));
    }
}

// The app secret and the authorisation code go to these roots: https, or a loopback host that only
// a development build takes and lets the environment move to.
TEST(SocialOpenApiTest, RootsAreHttpsOrALoopbackHostOfADevelopmentBuild) {
    const QString real = QStringLiteral("https://api.weixin.example");
    const QString loopback = QStringLiteral("http://127.0.0.1:8080");
    // The environment value counts only in a development build and only if it names a loopback
    // host; otherwise the setting is used. The setting is then checked too: https passes in both
    // kinds of build, plain http only for loopback in development. A root that fails gives an
    // empty string. The host must match as a whole, so 127.0.0.1.evil.example does not pass for
    // 127.0.0.1.
    struct Case {
        const char *name;
        QString environment, setting;
        bool development;
        QString expected;
    } cases[] = {
        {"release keeps its https root", {}, real, false, real},
        {"release ignores the environment", loopback, real, false, real},
        {"release refuses a plain http root",
         {},
         QStringLiteral("http://api.weixin.example"),
         false,
         {}},
        {"release refuses a loopback root", {}, loopback, false, {}},
        {"development moves to loopback", QStringLiteral("http://127.0.0.1:4567"), real, true,
         QStringLiteral("http://127.0.0.1:4567")},
        {"development moves to localhost", QStringLiteral("http://localhost:4567"), real, true,
         QStringLiteral("http://localhost:4567")},
        {"development moves to ::1", QStringLiteral("http://[::1]:4567"), real, true,
         QStringLiteral("http://[::1]:4567")},
        {"development does not move to another host", QStringLiteral("http://evil.example"), real,
         true, real},
        {"development does not move to another https host", QStringLiteral("https://evil.example"),
         real, true, real},
        {"development takes its loopback default", {}, loopback, true, loopback},
        {"development refuses a plain http root elsewhere",
         {},
         QStringLiteral("http://api.weixin.example"),
         true,
         {}},
        {"a loopback look-alike is no loopback", QStringLiteral("http://127.0.0.1.evil.example"),
         real, true, real},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SocialOpenApi::resolveHost(c.environment, c.setting, c.development), c.expected);
    }
}

TEST_F(SocialThirdControllerTest, LaunchRegistersTheThreeIdentitiesAndEveryOpenedUrlIsAnsweredYes) {
    const auto registered = SocialShare::registrations();
    // The identities are registered while the fixture launches the app, and their order is part of
    // the check: QQ, Weibo, WeChat.
    ASSERT_EQ(registered.size(), 3);
    EXPECT_EQ(registered[0], qMakePair(SocialShare::Platform::QQ, QString(build::kQqAppId)));
    EXPECT_EQ(registered[1], qMakePair(SocialShare::Platform::Weibo, QString(build::kWeiboAppKey)));
    EXPECT_EQ(registered[2],
              qMakePair(SocialShare::Platform::WeChat, QString(build::kWechatAppId)));

    // The WeChat app id is the scheme of the link, which is how the link is recognised as an
    // answer from that app.
    const QUrl wechat(QString(build::kWechatAppId) + "://oauth?code=x");
    const QUrl other(QStringLiteral("https://example.com/page"));
    EXPECT_TRUE(SocialThirdController::handleOpenURL(wechat));
    EXPECT_FALSE(SocialThirdController::handleOpenURL(other));
    // The delegate answers yes even for the ordinary web page, which the controller has just
    // declined.
    for (const QUrl &url : {wechat, other})
        EXPECT_TRUE(delegate->openURL(url));
    // The first two entries come from the direct calls above, so the delegate's own start at index
    // 2. Both links are handed on, the unrelated one included.
    EXPECT_EQ(SocialShare::handedUrls().mid(2), (QList<QUrl>{wechat, other}));
}

// Signing in takes three steps: the app's answer, a request that trades its code for a token, and
// a request for the user. A filled code wins over a token in the answer; when the code is empty,
// the access token is sent in its place.
TEST_F(SocialThirdControllerTest, WechatSignInTradesTheAnswersCodeForTheUser) {
    struct Case {
        const char *name;
        QVariantMap values;
        QString sentCode;
    } cases[] = {
        {"code",
         {{"code", "sample-wechat-code-new"}, {"access_token", "ignored"}},
         "sample-wechat-code-new"},
        {"token in place of an empty code",
         {{"code", ""}, {"access_token", "sample-wechat-code-new"}},
         "sample-wechat-code-new"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both recorders are emptied for each case, since the checks below expect exactly one
        // authorisation and one request per path.
        service.clearRequests();
        SocialShare::clearRecords();
        SocialShare::setAuthAnswer(SocialShare::Platform::WeChat, granted(c.values));
        const Outcome outcome = wechat();
        EXPECT_EQ(outcome.value, "o-sample-wechat-new");

        ASSERT_EQ(SocialShare::authRequests().size(), 1);
        EXPECT_EQ(SocialShare::authRequests()[0].scope, "snsapi_userinfo");
        const auto token = service.requests(kTokenPath);
        ASSERT_EQ(token.size(), 1);
        EXPECT_EQ(token[0].method, "GET");
        EXPECT_TRUE(token[0].body.isEmpty());
        // The parameters must be in the query, as the empty body shows. The names are compared as
        // a complete list in the order sent, so an extra or moved parameter fails.
        QUrlQuery query(token[0].query);
        QStringList names;
        for (const auto &[name, value] : query.queryItems())
            names << name;
        EXPECT_EQ(names, (QStringList{"appid", "code", "grant_type", "secret"}));
        EXPECT_EQ(query.queryItemValue("appid"), build::kWechatAppId);
        EXPECT_EQ(query.queryItemValue("secret"), build::kWechatAppSecret);
        EXPECT_EQ(query.queryItemValue("grant_type"), "authorization_code");
        EXPECT_EQ(query.queryItemValue("code"), c.sentCode);

        const auto user = service.requests(kUserPath);
        // The openid in this second request is the one the caller receives at the end. The token
        // is only required to be present.
        ASSERT_EQ(user.size(), 1);
        EXPECT_EQ(user[0].method, "GET");
        EXPECT_EQ(user[0].queryItem("openid"), "o-sample-wechat-new");
        EXPECT_FALSE(user[0].queryItem("access_token").isEmpty());
    }
}

// Failures are placed at each stage: in the app, in the token request and in the user request. An
// error reported by WeChat gives its authorisation text, while a failed transfer or a reply that
// is not JSON gives the general network text.
TEST_F(SocialThirdControllerTest, WechatFailuresReachTheFailureWithTheirText) {
    struct Case {
        const char *name;
        SocialShare::AuthAnswer answer;
        QString tokenPathOverride; // how the token request is answered, when taken over
        QString userPathOverride;
        QString message;
    } cases[] = {
        {"cancelled in the app", refused(-2), {}, {}, "您已取消操作"},
        {"consent refused", refused(-4), {}, {}, "微信授权失败"},
        {"app missing", {}, {}, {}, "微信不支持"},
        {"code refused by WeChat", granted({{"code", "expired-code"}}), {}, {}, "微信授权失败"},
        {"user info refused",
         granted({{"code", "sample-wechat-code-new"}}),
         {},
         R"({"errcode":40003,"errmsg":"invalid openid"})",
         "微信授权失败"},
        {"token transfer fails",
         granted({{"code", "sample-wechat-code-new"}}),
         "500",
         {},
         kNetworkText},
        {"user info transfer fails",
         granted({{"code", "sample-wechat-code-new"}}),
         {},
         "500",
         kNetworkText},
        {"token reply not JSON",
         granted({{"code", "sample-wechat-code-new"}}),
         "garbage",
         {},
         kNetworkText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SocialShare::clearRecords();
        // An override left from the previous case would answer this one too.
        service.clearOverrides();
        // The "app missing" case has neither success nor an error code, so no answer is set for
        // it, and the sign-in must report that WeChat is not supported.
        if (c.answer.success || c.answer.errorCode != 0)
            SocialShare::setAuthAnswer(SocialShare::Platform::WeChat, c.answer);
        for (const auto &[path, body] : {std::pair{kTokenPath, c.tokenPathOverride},
                                         std::pair{kUserPath, c.userPathOverride}}) {
            // An empty entry means that the sample service answers this path itself.
            if (body.isEmpty())
                continue;
            // The reply is copied into the function because it runs during the sign-in below, when
            // the list this loop walks over is gone.
            service.setOverride(path, [reply = body](const sample::RecordedRequest &) {
                // "500" is a marker for a failed transfer, not a body to send. Other text is
                // returned as the body of a successful reply.
                if (reply == u"500")
                    return std::optional(jsonAnswer("{}", 500));
                return std::optional(jsonAnswer(reply.toUtf8()));
            });
        }
        const Outcome outcome = wechat();
        EXPECT_FALSE(outcome.value);
        EXPECT_EQ(outcome.message, c.message);
    }
}

// QQ needs no web request, because the openid is already in the app's answer. Weibo's answer holds
// a token and a user id, and one more request turns them into the screen name.
TEST_F(SocialThirdControllerTest, QQGivesTheOpenidAndWeiboTheScreenName) {
    SocialShare::setAuthAnswer(SocialShare::Platform::QQ,
                               granted({{"openid", "qq-openid-1"}, {"access_token", "t"}}));
    SocialShare::setAuthAnswer(
        SocialShare::Platform::Weibo,
        granted({{"accessToken", "sample-weibo-token"}, {"userID", "5000000001"}}));
    EXPECT_EQ(textSignIn(&SocialThirdController::authQQSuccess).value, "qq-openid-1");
    EXPECT_EQ(textSignIn(&SocialThirdController::authWeiboSuccess).value, "示例微博访客");

    const auto asked = SocialShare::authRequests();
    // Authorisations are recorded in call order, so QQ is at index 0 and Weibo at index 1.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].scope, "get_user_info");
    EXPECT_EQ(asked[1].scope, "all");
    EXPECT_EQ(asked[1].redirectUri, build::kWeiboRedirectUrl);
    const auto weibo = service.requests(kWeiboPath);
    ASSERT_EQ(weibo.size(), 1);
    EXPECT_EQ(weibo[0].method, "GET");
    EXPECT_EQ(weibo[0].queryItem("access_token"), "sample-weibo-token");
    EXPECT_EQ(weibo[0].queryItem("uid"), "5000000001");
    // Nothing goes out for QQ.
    for (const auto &request : service.requests())
        EXPECT_FALSE(request.path.startsWith(u"sns/") || request.path.contains(u"qq"))
            << request.path.toStdString();
}

// Two Weibo cases look alike but end differently. A token that the service rejects at transport
// level gives the network text, while an error object inside a successful reply gives the
// authorisation text. The refused cases never get as far as a request.
TEST_F(SocialThirdControllerTest, QQAndWeiboFailuresReachTheFailureWithTheirText) {
    struct Case {
        const char *name;
        SocialShare::Platform platform;
        SocialShare::AuthAnswer answer;
        QByteArray weiboReply; // taken over when set
        QString message;
    } cases[] = {
        {"QQ cancelled", SocialShare::Platform::QQ, refused(-4), {}, "您已取消操作"},
        {"QQ failed", SocialShare::Platform::QQ, refused(-3), {}, "操作失败"},
        {"Weibo refused", SocialShare::Platform::Weibo, refused(-3), {}, "微博授权失败"},
        {"Weibo token refused in transport",
         SocialShare::Platform::Weibo,
         granted({{"accessToken", "forged"}, {"userID", "1"}}),
         {},
         kNetworkText},
        {"Weibo error in a plain reply", SocialShare::Platform::Weibo,
         granted({{"accessToken", "sample-weibo-token"}, {"userID", "5000000001"}}),
         R"({"error":"expired_token","error_code":21327})", "微博授权失败"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SocialShare::clearRecords();
        service.clearOverrides();
        SocialShare::setAuthAnswer(c.platform, c.answer);
        // Without a prepared reply the sample service judges the token itself, which the case with
        // an unknown token relies on.
        if (!c.weiboReply.isEmpty())
            service.setOverride(kWeiboPath, [body = c.weiboReply](const sample::RecordedRequest &) {
                return std::optional(jsonAnswer(body));
            });
        const Outcome outcome = textSignIn(c.platform == SocialShare::Platform::QQ
                                               ? &SocialThirdController::authQQSuccess
                                               : &SocialThirdController::authWeiboSuccess);
        EXPECT_FALSE(outcome.value);
        EXPECT_EQ(outcome.message, c.message);
    }
}

// Runs a complete WeChat sign-in with detailed logging on and collects every message, then looks
// for the app secret and the access token in the text.
TEST_F(SocialThirdControllerTest, TheDevelopmentLogHoldsNoSecretOrToken) {
    // Qt takes a plain function pointer as its message handler, so the lambda cannot capture
    // anything. A static pointer gives it access to the local list.
    static QStringList *logged = nullptr;
    QStringList lines;
    logged = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { logged->append(text); });
    // Turns on the logging categories under this prefix; together with the debug mode below it
    // makes the sign-in log its details.
    QLoggingCategory::setFilterRules(QStringLiteral("brevan.*=true"));
    QZNetworkConfig::sharedConfig().debugMode = true;

    SocialShare::setAuthAnswer(SocialShare::Platform::WeChat,
                               granted({{"code", "sample-wechat-code-new"}, {"lang", "zh_CN"}}));
    const Outcome outcome = wechat();

    // The handler writes into a local list, so the previous one has to be back before the test
    // returns. Doing it ahead of the checks also covers an early return from a fatal assertion.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(outcome.value, "o-sample-wechat-new");
    const QString log = lines.join(u'\n');
    // These two checks show that the sign-in was really logged, including a harmless value from
    // the answer. With an empty log the search for secrets would pass without proving anything.
    EXPECT_TRUE(log.contains(u"微信登录成功")) << log.toStdString();
    EXPECT_TRUE(log.contains(u"zh_CN"));
    // The token is taken from the request that was actually sent. If there was none, value(0)
    // gives a default record instead of reading out of range.
    const QString accessToken = QUrlQuery(service.requests(kUserPath).value(0).query)
                                    .queryItemValue(QStringLiteral("access_token"));
    // An empty string is found in any text, so without this check a missing token would be
    // reported as a leaked one.
    ASSERT_FALSE(accessToken.isEmpty());
    for (const QString &secret : {QString(build::kWechatAppSecret), accessToken}) {
        SCOPED_TRACE(secret.toStdString());
        EXPECT_FALSE(log.contains(secret));
    }
}

} // namespace
