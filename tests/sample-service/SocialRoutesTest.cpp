/*
 * Plays the client's part in signing in through WeChat and Weibo against the sample service. The
 * WeChat tests follow the chain a client follows: a code is exchanged for a token, the token opens
 * the user's profile, and the openid then logs in or is first bound to a phone number. Two styles
 * of reply meet here: the social routes are read with GET and put their fields at the top level,
 * while the login, register and SMS routes take a posted form and answer in the errcode and data
 * envelope.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include "BuildSettings.h"

#include <QUrlQuery>

namespace {

const QString kLogin = QStringLiteral("usermember/user-api/login");
const QString kRegister = QStringLiteral("usermember/user-api/register");
const QString kSms = QStringLiteral("sms/index/sms-code");

class SocialRoutesTest : public testsupport::ServiceTest {
protected:
    // Sends the items as an encoded query and returns the JSON whatever the status was. A caller
    // that cares about the status passes a pointer for it; the others leave it null.
    QJsonObject get(const QString &path, const QList<std::pair<QString, QString>> &items,
                    int *status = nullptr) {
        QUrlQuery query;
        for (const auto &[name, value] : items)
            query.addQueryItem(name, value);
        const ProbeResult reply =
            probe.get(baseUrl(), path + u'?' + query.toString(QUrl::FullyEncoded));
        if (status)
            *status = reply.status;
        return reply.json();
    }
    // Exchanges a code for a token. The secret defaults to the app's own, so a test of a wrong
    // secret changes that one value and keeps the rest of the request valid.
    QJsonObject token(const QString &code, const QString &secret = build::kWechatAppSecret) {
        return get(QStringLiteral("sns/oauth2/access_token"),
                   {{"appid", build::kWechatAppId},
                    {"secret", secret},
                    {"code", code},
                    {"grant_type", "authorization_code"}});
    }
    QJsonObject post(const QString &path, const QByteArray &form) {
        return probe.post(baseUrl(), path, form).json();
    }

    HttpProbe probe;
};

TEST_F(SocialRoutesTest, AWechatCodeBecomesATokenAndTheTokenItsUser) {
    const QJsonObject issued = token("sample-wechat-code-new");
    // The token is used in the requests below, so without it the test stops here.
    ASSERT_FALSE(issued[u"access_token"].toString().isEmpty());
    EXPECT_EQ(issued[u"openid"].toString(), "o-sample-wechat-new");
    EXPECT_EQ(issued[u"expires_in"].toInt(), 7200);

    const QJsonObject user =
        get(QStringLiteral("sns/userinfo"), {{"access_token", issued[u"access_token"].toString()},
                                             {"openid", issued[u"openid"].toString()}});
    EXPECT_EQ(user[u"nickname"].toString(), "新访客");
    // The code was the key to this user, but it must not come back with the profile.
    EXPECT_FALSE(user.contains(u"code"));

    const QJsonObject refreshed = get(QStringLiteral("sns/oauth2/refresh_token"),
                                      {{"appid", build::kWechatAppId},
                                       {"grant_type", "refresh_token"},
                                       {"refresh_token", issued[u"refresh_token"].toString()}});
    EXPECT_EQ(refreshed[u"openid"].toString(), "o-sample-wechat-new");
    // A refresh keeps the openid but has to give a different access token.
    EXPECT_NE(refreshed[u"access_token"], issued[u"access_token"]);
}

TEST_F(SocialRoutesTest, WrongWechatInputsAreRefusedAsWechatDoes) {
    EXPECT_EQ(token("unknown-code")[u"errcode"].toInt(), 40029);
    EXPECT_EQ(token("sample-wechat-code-new", "wrong-secret")[u"errcode"].toInt(), 40125);
    // The openid is a real one, so the refusal shows that it opens nothing without a valid token.
    EXPECT_EQ(get(QStringLiteral("sns/userinfo"),
                  {{"access_token", "forged"}, {"openid", "o-sample-wechat-new"}})[u"errcode"]
                  .toInt(),
              40001);
}

TEST_F(SocialRoutesTest, AWeiboTokenShowsItsUserAndAnyOtherIsRefused) {
    const QJsonObject user = get(QStringLiteral("2/users/show.json"),
                                 {{"access_token", "sample-weibo-token"}, {"uid", "5000000001"}});
    EXPECT_EQ(user[u"screen_name"].toString(), "示例微博访客");
    EXPECT_FALSE(user.contains(u"access_token"));
    int status = 0;
    // Weibo's refusal differs from WeChat's: the number is in error_code, not errcode, and the
    // HTTP status is 403, which is why the status is fetched here.
    EXPECT_EQ(get(QStringLiteral("2/users/show.json"),
                  {{"access_token", "forged"}, {"uid", "5000000001"}}, &status)[u"error_code"]
                  .toInt(),
              21332);
    EXPECT_EQ(status, 403);
}

TEST_F(SocialRoutesTest, AnUnboundWechatIdentityIsBoundWithAPhoneCodeAndThenLogsIn) {
    const QByteArray wechatLogin = "scenario=login_wechat&openid=o-sample-wechat-new";
    // An identity without an account gets 50001, which sets it apart from a failed login. The same
    // request must succeed at the end of the test.
    EXPECT_EQ(post(kLogin, wechatLogin)[u"errcode"].toInt(), 50001);
    // A bound identity logs in as its account.
    EXPECT_EQ(post(kLogin, "scenario=login_wechat&openid=o-sample-wechat-bound")[u"data"][u"uid"]
                  .toString(),
              "10001");

    // The code exists only after this request. If it is refused the test stops, as the next
    // statement dereferences the stored code without a check.
    ASSERT_EQ(post(kSms, "type=bindphone&phone=13900002222&is_en=0")[u"errcode"].toInt(), 0);
    const QString code =
        *service.verifyCodes().smsCode(QStringLiteral("bindphone"), "86", "13900002222");
    // The form ends with an open code field, so each attempt below only appends its code.
    const QByteArray bind = "scenario=register_wechat_phone&openid=o-sample-wechat-new"
                            "&phone=13900002222&is_en=0&code=";
    // A wrong code must not use up the one that was sent: the next line binds with it.
    EXPECT_NE(post(kRegister, bind + "000000x")[u"errcode"].toInt(), 0);
    EXPECT_EQ(post(kRegister, bind + code.toUtf8())[u"errcode"].toInt(), 0);
    EXPECT_NE(post(kRegister, bind + code.toUtf8())[u"errcode"].toInt(), 0); // bound already

    const QJsonObject loggedIn = post(kLogin, wechatLogin);
    EXPECT_EQ(loggedIn[u"errcode"].toInt(), 0);
    // The login that failed before the binding now succeeds and carries a token.
    EXPECT_FALSE(loggedIn[u"data"][u"token"][u"token"].toString().isEmpty());
}

} // namespace
