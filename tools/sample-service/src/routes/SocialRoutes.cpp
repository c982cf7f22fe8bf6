/*
 * Imitates the WeChat and Weibo user endpoints and keeps the table that ties a WeChat openid to an
 * account uid. The raw routes read sample users from the "social" content: a WeChat code is
 * exchanged for a token pair, which later calls use to fetch the user or to get a new pair.
 * wechatLogin opens a session for an openid that has a uid, and wechatPhoneRegister creates that
 * tie after checking an SMS code. Tokens and new bindings live in one SocialState per service, in
 * memory only, so one service does not know another's.
 */
#include "SampleService.h"
#include "routes/Routes.h"

#include "BuildSettings.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <memory>

namespace sample {

namespace {

// The service's answer to a WeChat login whose identity has no account yet.
constexpr int kCodeWechatUnbound = 50001;
constexpr int kWechatInvalidAppId = 40013;
constexpr int kWechatInvalidSecret = 40125;
constexpr int kWechatInvalidCode = 40029;
constexpr int kWechatInvalidToken = 40001;
constexpr int kWechatInvalidRefresh = 40030;
constexpr int kWeiboInvalidToken = 21332;
constexpr qint64 kTokenSeconds = 7200;
const QString kDefaultPhoneCode = QStringLiteral("86");
// Filled with a counter padded to four digits: 1 gives "20001", 12 gives "20012".
const QString kNewUidBase = QStringLiteral("2%1");

// What the sample WeChat and Weibo platforms and the service's WeChat bindings hold.
struct SocialState {
    // Each issue adds an entry and removes none, so one openid can have several tokens at once.
    QHash<QString, QString> wechatTokens;  // access_token -> openid
    QHash<QString, QString> refreshTokens; // refresh_token -> openid
    // Holds only bindings made while running; boundUid falls back to the content for the others.
    QHash<QString, QString> bindings;      // openid -> uid
    int registered = 0;
};

// The states sit behind shared_ptr so that a reference from stateOf stays valid when the hash
// grows and moves its entries. It ends when the entry is removed or replaced.
QHash<const SampleService *, std::shared_ptr<SocialState>> &states() {
    static QHash<const SampleService *, std::shared_ptr<SocialState>> shared;
    return shared;
}

// Creates the state on first use. The service's address serves only as the key, which is why a
// const service is enough to reach a mutable state.
SocialState &stateOf(const SampleService &service) {
    std::shared_ptr<SocialState> &state = states()[&service];
    if (!state)
        state = std::make_shared<SocialState>();
    return *state;
}

Answer json(const QJsonObject &body, int status = 200) {
    Answer answer;
    answer.status = status;
    answer.contentType = "application/json; encoding=utf-8";
    answer.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return answer;
}

// The status stays 200 and the failure shows only in errcode, so a client has to read the body.
// The unknown path answer sets its own 404, and Weibo's refusal is sent with 403.
Answer wechatError(int code, const QString &message) {
    return json({{QStringLiteral("errcode"), code}, {QStringLiteral("errmsg"), message}});
}

// Id128 gives 32 hex digits without braces or dashes, so the token needs no escaping in a query.
QString newToken() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

// A missing name or a value of another type turns into an empty array, so lookups then find
// nothing instead of failing.
QJsonArray list(const SampleService &service, const char *name) {
    return service.content()
        .raw(QStringLiteral("social"))
        .toObject()
        .value(QLatin1String(name))
        .toArray();
}

// Returns the first entry whose key equals the value. An empty value is turned away first, because
// a missing field also reads as an empty string: a request without a code would otherwise match a
// user that has none.
std::optional<QJsonObject> find(const SampleService &service, const char *name, const QString &key,
                                const QString &value) {
    if (value.isEmpty())
        return std::nullopt;
    for (const QJsonValue &entry : list(service, name)) {
        if (entry[key].toString() == value)
            return entry.toObject();
    }
    return std::nullopt;
}

bool rightApp(const RecordedRequest &request) {
    return request.queryItem(QStringLiteral("appid")) == QString::fromUtf8(build::kWechatAppId);
}

// Records both tokens under the openid before they are sent, so the next request can already use
// them. Earlier pairs of the same user stay valid.
QJsonObject issueWechatToken(SocialState &state, const QString &openid, const QString &unionid) {
    const QString access = newToken();
    const QString refresh = newToken();
    state.wechatTokens.insert(access, openid);
    state.refreshTokens.insert(refresh, openid);
    return {{QStringLiteral("access_token"), access},
            {QStringLiteral("expires_in"), kTokenSeconds},
            {QStringLiteral("refresh_token"), refresh},
            {QStringLiteral("openid"), openid},
            {QStringLiteral("scope"), QStringLiteral("snsapi_userinfo")},
            {QStringLiteral("unionid"), unionid}};
}

// GET sns/oauth2/access_token: a sample user's code for a token, with the app's id and secret.
Answer wechatToken(const SampleService &service, SocialState &state,
                   const RecordedRequest &request) {
    if (!rightApp(request))
        return wechatError(kWechatInvalidAppId, QStringLiteral("invalid appid"));
    if (request.queryItem(QStringLiteral("secret")) != QString::fromUtf8(build::kWechatAppSecret))
        return wechatError(kWechatInvalidSecret, QStringLiteral("invalid appsecret"));
    const auto user =
        find(service, "wechat", QStringLiteral("code"), request.queryItem(QStringLiteral("code")));
    // A wrong grant type gets the same answer as an unknown code. The lookup only reads the
    // content, so a sample code can be exchanged repeatedly, each time for a new pair.
    if (request.queryItem(QStringLiteral("grant_type")) != u"authorization_code" || !user)
        return wechatError(kWechatInvalidCode, QStringLiteral("invalid code"));
    return json(issueWechatToken(state, user->value(u"openid").toString(),
                                 user->value(u"unionid").toString()));
}

// GET sns/oauth2/refresh_token
Answer wechatRefresh(const SampleService &service, SocialState &state,
                     const RecordedRequest &request) {
    if (!rightApp(request))
        return wechatError(kWechatInvalidAppId, QStringLiteral("invalid appid"));
    // An unknown or missing refresh token yields an empty openid, which the next test refuses.
    const QString openid =
        state.refreshTokens.value(request.queryItem(QStringLiteral("refresh_token")));
    if (request.queryItem(QStringLiteral("grant_type")) != u"refresh_token" || openid.isEmpty())
        return wechatError(kWechatInvalidRefresh, QStringLiteral("invalid refresh_token"));
    QJsonObject token = issueWechatToken(state, openid,
                                         find(service, "wechat", QStringLiteral("openid"), openid)
                                             .value_or(QJsonObject{})
                                             .value(u"unionid")
                                             .toString());
    // The shared helper adds unionid for the code exchange; the refresh answer goes out without
    // it.
    token.remove(QStringLiteral("unionid"));
    return json(token);
}

// GET sns/userinfo: the user of a live token.
Answer wechatUser(const SampleService &service, const SocialState &state,
                  const RecordedRequest &request) {
    const QString openid = request.queryItem(QStringLiteral("openid"));
    const auto user = find(service, "wechat", QStringLiteral("openid"), openid);
    // The token must belong to the openid asked for. An unknown token yields an empty string,
    // which cannot equal openid here, since find has already refused an empty one.
    if (!user ||
        state.wechatTokens.value(request.queryItem(QStringLiteral("access_token"))) != openid)
        return wechatError(kWechatInvalidToken, QStringLiteral("invalid credential"));
    QJsonObject info = *user;
    // These two fields serve the lookups here, the login code and the bound account, and are not
    // part of the profile sent out.
    info.remove(QStringLiteral("code"));
    info.remove(QStringLiteral("uid"));
    return json(info);
}

// GET 2/users/show.json: the user of a sample token, refused as Weibo does otherwise.
Answer weiboUser(const SampleService &service, const RecordedRequest &request) {
    const auto user = find(service, "weibo", QStringLiteral("access_token"),
                           request.queryItem(QStringLiteral("access_token")));
    // Going through QVariant lets the content hold id as a number or a string: 12345 and "12345"
    // both match uid=12345.
    if (!user ||
        user->value(u"id").toVariant().toString() != request.queryItem(QStringLiteral("uid")))
        return json({{QStringLiteral("error"), QStringLiteral("invalid_access_token")},
                     {QStringLiteral("error_code"), kWeiboInvalidToken},
                     {QStringLiteral("request"), QStringLiteral("/2/users/show.json")}},
                    403);
    QJsonObject info = *user;
    info.remove(QStringLiteral("access_token"));
    return json(info);
}

// The uid bound to an openid: the service's own bindings, then the sample ones.
QString boundUid(const SampleService &service, const QString &openid) {
    const SocialState &state = stateOf(service);
    if (state.bindings.contains(openid))
        return state.bindings.value(openid);
    return find(service, "wechat", QStringLiteral("openid"), openid)
        .value_or(QJsonObject{})
        .value(u"uid")
        .toString();
}

// Searches the accounts as accountEdits() returns them for the content's list, not that list
// directly. The first match wins, and an empty result means that no account has the phone.
QString uidOfPhone(const SampleService &service, const QString &phone) {
    for (const QJsonObject &account : service.accountEdits().accounts(
             service.content().raw(QStringLiteral("accounts")).toArray())) {
        if (account.value(u"phone").toString() == phone)
            return account.value(u"uid").toString();
    }
    return {};
}

} // namespace

void addSocialRoutes(SampleService &service) {
    // Inserting replaces whatever is stored under this address, so a service starts with no tokens
    // or bindings.
    states().insert(&service, std::make_shared<SocialState>());
    // The signal comes from the QObject destructor, when the SampleService part is already gone;
    // the pointer may be used only as a key here, never dereferenced.
    QObject::connect(&service, &QObject::destroyed, [key = &service] { states().remove(key); });
    service.addRawRoute(QStringLiteral("sns"), [&service](const RecordedRequest &request) {
        SocialState &state = stateOf(service);
        if (request.path == u"sns/oauth2/access_token")
            return wechatToken(service, state, request);
        if (request.path == u"sns/oauth2/refresh_token")
            return wechatRefresh(service, state, request);
        if (request.path == u"sns/userinfo")
            return wechatUser(service, state, request);
        Answer missing = wechatError(kWechatInvalidCode, QStringLiteral("unknown path"));
        missing.status = 404;
        return missing;
    });
    service.addRawRoute(
        QStringLiteral("2/users/show.json"),
        [&service](const RecordedRequest &request) { return weiboUser(service, request); });
}

// An openid without a uid gets its own code, kCodeWechatUnbound, which lets the client tell "bind
// a phone first" from a bad request. After wechatPhoneRegister has succeeded, the same call finds
// the uid and returns a session.
Reply wechatLogin(SampleService &service, const Call &call) {
    const QString openid = call.field(QStringLiteral("openid"));
    if (openid.isEmpty())
        return Reply::error(kCodeBadParameter,
                            call.text(QStringLiteral("微信授权信息缺失"),
                                      QStringLiteral("WeChat identity missing")));
    const QString uid = boundUid(service, openid);
    if (uid.isEmpty())
        return Reply::error(kCodeWechatUnbound,
                            call.text(QStringLiteral("请先绑定手机号"),
                                      QStringLiteral("Bind a mobile number first")));
    const Session session = service.issueToken(uid);
    return Reply::ok(QJsonObject{
        {QStringLiteral("uid"), session.uid},
        {QStringLiteral("token"),
         QJsonObject{{QStringLiteral("token"), session.token},
                     {QStringLiteral("start_time"),
                      session.startTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                     {QStringLiteral("end_time"),
                      session.endTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}}},
    });
}

// Answers with a bare ok and no token; the session comes from a wechatLogin call with the same
// openid afterwards.
Reply wechatPhoneRegister(SampleService &service, const Call &call) {
    const QString openid = call.field(QStringLiteral("openid"));
    const QString phone = call.field(QStringLiteral("phone"));
    if (openid.isEmpty())
        return Reply::error(kCodeBadParameter,
                            call.text(QStringLiteral("微信授权信息缺失"),
                                      QStringLiteral("WeChat identity missing")));
    if (phone.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入手机号码"),
                                                         QStringLiteral("Enter a mobile number")));
    // Kind, country code and phone must equal those smsCode filed the code under: a "bindphone"
    // request without phone_code is filed under 86.
    if (!service.verifyCodes().checkSmsCode(QStringLiteral("bindphone"), kDefaultPhoneCode, phone,
                                            call.field(QStringLiteral("code"))))
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("验证码错误"),
                                                         QStringLiteral("Incorrect code")));
    SocialState &state = stateOf(service);
    // A uid from the sample content counts as bound too, so such an openid cannot be moved to
    // another phone here.
    if (!boundUid(service, openid).isEmpty())
        return Reply::error(kCodeBadParameter,
                            call.text(QStringLiteral("该微信已绑定手机号"),
                                      QStringLiteral("This WeChat account is already bound")));
    // A phone that already has an account ties the openid to that account. Otherwise the counter
    // is raised before use, so the first new uid is "20001" and the next "20002".
    QString uid = uidOfPhone(service, phone);
    if (uid.isEmpty())
        uid = kNewUidBase.arg(++state.registered, 4, 10, QLatin1Char('0'));
    state.bindings.insert(openid, uid);
    return Reply::ok();
}

} // namespace sample
