/*
 * Drives the sample service with real HTTP requests and checks its envelope, password login,
 * tokens, request log, answer overrides and language choice. Most tests share a fixture whose
 * probe posts to the fixture's service, while the test body changes or reads that same service
 * object directly, for example to expire tokens or to set an override. SessionRouteTest adds a
 * route that needs a token, so that token checks can be seen apart from login. The last test runs
 * its own service on a temporary content directory.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include "BuildSettings.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QTemporaryDir>

using sample::Answer;
using sample::Call;
using sample::RecordedRequest;
using sample::Reply;

namespace {

const QString kOssInfo = QStringLiteral("base/oss-api/info");
const QString kLogin = QStringLiteral("usermember/user-api/login");
const QString kWhoAmI = QStringLiteral("test/who-am-i");

QByteArray md5Hex(const QByteArray &bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// The app's side of the contract: md5hex(md5hex(password) + ":" + salt).
QByteArray appHash(const QByteArray &password) {
    // The inner digest goes in as its 32 hex characters, not as 16 raw bytes, and is hashed again
    // with the colon and the salt behind it. A service that joined raw bytes would get another
    // hash and refuse the login.
    return md5Hex(md5Hex(password) + ':' + build::kPasswordSalt);
}

QByteArray loginForm(const QByteArray &scenario, const QByteArray &name, const QByteArray &hash,
                     int isEn = 0) {
    QByteArray form = "scenario=" + scenario + "&phone=" + name.toPercentEncoding();
    if (scenario == "login_email")
        form += "&email=" + name.toPercentEncoding();
    // A null hash leaves the password field out, which the "no password field" case needs; an
    // empty but non-null one would still send the field with no value.
    if (!hash.isNull())
        form += "&password=" + hash;
    return form + "&is_en=" + QByteArray::number(isEn);
}

class SampleServiceTest : public testsupport::ServiceTest {
protected:
    ProbeResult post(const QString &path, const QByteArray &form = {},
                     const HttpProbe::Headers &headers = {}) {
        return probe.post(baseUrl(), path, form, headers);
    }
    // Signs in the mainland sample account and returns its token.
    QString signIn() {
        // Nothing is asserted here: a refused login gives an empty string, so a test that relies
        // on the token has to check it or the reply it leads to.
        const ProbeResult result =
            post(kLogin, loginForm("login_phone", "13800138000", appHash("sample-pass-1")));
        return result.json()[u"data"][u"token"][u"token"].toString();
    }

    HttpProbe probe;
};

TEST_F(SampleServiceTest, FixturePointsTheBaseUrlAtTheService) {
    EXPECT_EQ(qEnvironmentVariable("BREVAN_BASE_URL"), baseUrl());
    EXPECT_TRUE(baseUrl().startsWith(u"http://127.0.0.1:"));
    // A base URL ending in port 0 would mean that it was built from the requested port and not
    // from the one the system assigned.
    EXPECT_FALSE(baseUrl().endsWith(u":0"));
}

TEST_F(SampleServiceTest, ObjectStoreSettingsComeInTheEnvelopeAndPointAtTheService) {
    const ProbeResult result = post(kOssInfo);
    // A transport error stops the test here, since the checks below would only repeat that there
    // was no reply.
    ASSERT_EQ(result.error, QNetworkReply::NoError);
    EXPECT_EQ(result.status, 200);
    EXPECT_TRUE(result.contentType.startsWith("application/json"));
    const QJsonObject envelope = result.json();
    EXPECT_EQ(envelope[u"errcode"].toInt(-1), 0);
    EXPECT_TRUE(envelope[u"errmsg"].isString());
    const QJsonObject data = envelope[u"data"].toObject();
    const QString bucket = data[u"bucket"].toString();
    EXPECT_FALSE(bucket.isEmpty());
    EXPECT_EQ(data[u"endPoint"].toString(), baseUrl() + QStringLiteral("/oss"));
    // The visit URL ends in a slash, so an object key can be appended as it is: the base URL, then
    // /oss/, the bucket, a slash and the key.
    EXPECT_EQ(data[u"visitUrl"].toString(), baseUrl() + QStringLiteral("/oss/") + bucket + u'/');
    EXPECT_EQ(data[u"accessKeyId"].toString().size(), 16);
    EXPECT_EQ(data[u"accessKeySecret"].toString().size(), 30);
}

TEST_F(SampleServiceTest, UnknownPathAnswers404WithAnEnvelope) {
    const ProbeResult result = post(QStringLiteral("no/such-api/path"), "is_en=1");
    EXPECT_EQ(result.status, 404);
    // The default is 0 here, the reverse of the success checks: a missing errcode must fail a test
    // that expects an error.
    EXPECT_NE(result.json()[u"errcode"].toInt(0), 0);
    EXPECT_EQ(result.json()[u"errmsg"].toString(), u"Unknown path");
}

TEST_F(SampleServiceTest, LoginChecksTheSaltedHash) {
    // One login attempt and its outcome. A null errmsg means that any non-empty message will do,
    // and uid is read only when errcode is 0, so the refused rows leave it null.
    struct Case {
        const char *what;
        QByteArray scenario, name, hash;
        int isEn;
        int errcode; // 0 signs in
        const char *uid;
        const char *errmsg;
    };
    // The refused rows each spoil one thing: another account's password, a hash without the salt,
    // the password in clear, no password at all, or an e-mail address sent under the phone
    // scenario. The fourth row shows that the case of an e-mail address doesn't matter.
    const Case cases[] = {
        {"mainland mobile", "login_phone", "13800138000", appHash("sample-pass-1"), 0, 0, "10001",
         nullptr},
        {"foreign number", "login_phone", "447700900123", appHash("sample-pass-2"), 0, 0, "10002",
         nullptr},
        {"e-mail", "login_email", "visitor@example.com", appHash("sample-pass-3"), 0, 0, "10003",
         nullptr},
        {"e-mail in other case", "login_email", "Visitor@Example.com", appHash("sample-pass-3"), 0,
         0, "10003", nullptr},
        {"wrong password", "login_phone", "13800138000", appHash("sample-pass-2"), 0,
         sample::kCodeWrongPassword, nullptr, "账号或密码错误"},
        {"wrong password, English", "login_phone", "13800138000", appHash("nope"), 1,
         sample::kCodeWrongPassword, nullptr, "Incorrect account or password"},
        {"unsalted single hash", "login_phone", "13800138000", md5Hex("sample-pass-1"), 0,
         sample::kCodeWrongPassword, nullptr, nullptr},
        {"plain password", "login_phone", "13800138000", "sample-pass-1", 0,
         sample::kCodeWrongPassword, nullptr, nullptr},
        {"no password field", "login_phone", "13800138000", QByteArray(), 0,
         sample::kCodeWrongPassword, nullptr, nullptr},
        {"e-mail account by phone scenario", "login_phone", "visitor@example.com",
         appHash("sample-pass-3"), 0, sample::kCodeUnknownAccount, nullptr, nullptr},
        {"unknown user", "login_phone", "13900000000", appHash("sample-pass-1"), 1,
         sample::kCodeUnknownAccount, nullptr, "This account does not exist"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ProbeResult result = post(kLogin, loginForm(c.scenario, c.name, c.hash, c.isEn));
        // A refused login still answers 200; the outcome is in errcode alone, so a client that
        // looks only at the HTTP status would take a wrong password for a success.
        ASSERT_EQ(result.status, 200);
        const QJsonObject envelope = result.json();
        EXPECT_EQ(envelope[u"errcode"].toInt(-1), c.errcode);
        if (c.errmsg) {
            EXPECT_EQ(envelope[u"errmsg"].toString(), QString::fromUtf8(c.errmsg));
        }
        EXPECT_FALSE(envelope[u"errmsg"].toString().isEmpty());
        // A refusal must not carry a data member, and there is no token to look at, so the pass
        // ends here.
        if (c.errcode != 0) {
            EXPECT_FALSE(envelope.contains(u"data"));
            continue;
        }
        const QJsonObject data = envelope[u"data"].toObject();
        EXPECT_EQ(data[u"uid"].toString(), QString::fromLatin1(c.uid));
        const QJsonObject token = data[u"token"].toObject();
        EXPECT_FALSE(token[u"token"].toString().isEmpty());
        EXPECT_FALSE(token[u"start_time"].toString().isEmpty());
        EXPECT_FALSE(token[u"end_time"].toString().isEmpty());
    }
}

TEST_F(SampleServiceTest, EachLoginIssuesANewToken) {
    const QString first = signIn();
    const QString second = signIn();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
}

// Adds a route that reports the uid of the caller, which makes it visible whether a token was
// accepted and whose it is.
class SessionRouteTest : public SampleServiceTest {
protected:
    void SetUp() override {
        SampleServiceTest::SetUp();
        // The final true makes the route need a live token. The handler reads call.user without a
        // check and relies on that: a call without a valid token is answered with
        // kCodeSessionExpired before the handler runs.
        service.addRoute(
            kWhoAmI,
            [](const Call &call) {
                return Reply::ok(QJsonObject{{"uid", call.user->uid}});
            },
            true);
    }
    QJsonObject whoAmI(const QString &token, int isEn = 0) {
        QByteArray form = "is_en=" + QByteArray::number(isEn);
        // A null token leaves the field out, while an empty one sends it without a value. The
        // refusal test uses both, as the service has to turn down either form.
        if (!token.isNull())
            form += "&token=" + token.toUtf8();
        return post(kWhoAmI, form).json();
    }
};

TEST_F(SessionRouteTest, RefusesCallsWithoutALiveToken) {
    const QJsonObject missing = whoAmI(QString());
    EXPECT_EQ(missing[u"errcode"].toInt(), sample::kCodeSessionExpired);
    EXPECT_TRUE(missing[u"errmsg"].toString().contains(u"登录"));
    EXPECT_EQ(whoAmI(QStringLiteral(""))[u"errcode"].toInt(), sample::kCodeSessionExpired);
    EXPECT_EQ(whoAmI(QStringLiteral("made-up"))[u"errcode"].toInt(), sample::kCodeSessionExpired);
    const QJsonObject english = whoAmI(QString(), 1);
    EXPECT_TRUE(english[u"errmsg"].toString().contains(u"expired"));
}

TEST_F(SessionRouteTest, ATokenServesUntilAllTokensExpire) {
    const QString before = signIn();
    const QJsonObject live = whoAmI(before);
    EXPECT_EQ(live[u"errcode"].toInt(-1), 0);
    EXPECT_EQ(live[u"data"][u"uid"].toString(), u"10001");

    // Expiry happens on the service's side; the client still holds the same string, which was
    // accepted a moment ago.
    service.expireAllTokens();
    EXPECT_EQ(whoAmI(before)[u"errcode"].toInt(), sample::kCodeSessionExpired);

    // A login after the expiry gives a token that serves again; the old one stays dead.
    const QString after = signIn();
    EXPECT_EQ(whoAmI(after)[u"errcode"].toInt(-1), 0);
    EXPECT_EQ(whoAmI(before)[u"errcode"].toInt(), sample::kCodeSessionExpired);
}

TEST_F(SampleServiceTest, RecordsMethodPathHeadersAndRawBody) {
    // The body packs the awkward form cases together: UTF-8 in percent codes, a repeated name with
    // encoded brackets, a plus sign, an encoded ampersand, an empty value and a name without an
    // equals sign.
    const QByteArray body = "b=%E4%B8%AD%E6%96%87&a=1&c%5B%5D=x&c%5B%5D=y&d=a+b%26c&e=&f";
    post(kOssInfo, body, {{"X-Probe", "Yes"}});
    probe.get(baseUrl(), QStringLiteral("oss/brevan-sample/k.jpg"));

    const QList<RecordedRequest> all = service.requests();
    // The list is indexed below, so a wrong size has to stop the test. Requests are kept in order
    // of arrival, with the post first.
    ASSERT_EQ(all.size(), 2);
    const RecordedRequest &posted = all[0];
    EXPECT_EQ(posted.method, "POST");
    EXPECT_EQ(posted.path, kOssInfo);
    // The header was sent as X-Probe and is looked up in lower case, the form in which the service
    // stores header names.
    EXPECT_EQ(posted.headers.value("x-probe"), "Yes");
    EXPECT_TRUE(
        posted.headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
    // The raw body stays byte for byte as sent; decoding happens in form() and field().
    EXPECT_EQ(posted.body, body);

    const QMap<QString, QStringList> form = posted.form();
    EXPECT_EQ(form.value(u"b"_qs), QStringList{u"中文"_qs});
    EXPECT_EQ(form.value(u"c[]"_qs), (QStringList{u"x"_qs, u"y"_qs}));
    // Splitting at ampersands comes before decoding, or the encoded one would cut the value in
    // two: a+b%26c becomes "a b&c", with the plus read as a space.
    EXPECT_EQ(form.value(u"d"_qs), QStringList{u"a b&c"_qs});
    EXPECT_EQ(posted.field(QStringLiteral("a")), u"1");
    EXPECT_TRUE(posted.field(QStringLiteral("e")).isEmpty());
    // A field that was sent empty, with or without its equals sign, is empty but not null. Null is
    // kept for a field that was not sent, so callers can tell the two apart.
    EXPECT_FALSE(posted.field(QStringLiteral("e")).isNull());
    EXPECT_FALSE(posted.field(QStringLiteral("f")).isNull());
    EXPECT_TRUE(posted.field(QStringLiteral("missing")).isNull());

    EXPECT_EQ(all[1].method, "GET");
    EXPECT_EQ(all[1].path, u"oss/brevan-sample/k.jpg");
    // With a path, requests() gives just the calls to that path: one of the two recorded here.
    EXPECT_EQ(service.requests(kOssInfo).size(), 1);
    service.clearRequests();
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(SampleServiceTest, OverridesTakeOverAnswers) {
    // A canned answer and what the client should see of it. The answer's values are, in order,
    // status, body, content type, delay in milliseconds and whether to drop the connection.
    struct Case {
        const char *what;
        Answer answer;
        QNetworkReply::NetworkError error;
        int status;
    };
    const Case cases[] = {
        {"status 500",
         {500, R"({"errcode":0})", "application/json", 0, false},
         QNetworkReply::InternalServerError,
         500},
        {"not JSON",
         {200, "<html>oops</html>", "text/html", 0, false},
         QNetworkReply::NoError,
         200},
        {"delayed",
         {200, R"({"errcode":7})", "application/json", 400, false},
         QNetworkReply::NoError,
         200},
        {"dropped",
         {200, {}, "application/json", 0, true},
         QNetworkReply::RemoteHostClosedError,
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Setting an override for the same path replaces the one before, so each pass gets its own
        // row's answer. The lambda refers to the row and doesn't copy it; the rows live until the
        // test ends.
        service.setOverride(kOssInfo, [&c](const RecordedRequest &) { return c.answer; });
        const ProbeResult result = post(kOssInfo);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.status, c.status);
        // A dropped connection brings no HTTP reply, hence the status of 0 in its row and no body
        // or content type to compare.
        if (!c.answer.dropConnection) {
            // The body arrives unchanged: an override is not wrapped in the envelope, which is
            // what lets a test send broken or foreign content.
            EXPECT_EQ(result.body, c.answer.body);
            EXPECT_TRUE(result.contentType.startsWith(c.answer.contentType));
        }
        // The delay is a lower bound. The delayed row must take at least 400 ms, and the rows with
        // 0 pass at any speed.
        EXPECT_GE(result.elapsedMs, c.answer.delayMs);
    }

    // An override that declines, and clearing them, let the route answer again.
    int seen = 0;
    // Returning nullopt hands the request on to the route. The counter proves that the override
    // was asked and the good answer didn't come from its being skipped.
    service.setOverride(kOssInfo, [&seen](const RecordedRequest &) -> std::optional<Answer> {
        ++seen;
        return std::nullopt;
    });
    EXPECT_EQ(post(kOssInfo).json()[u"errcode"].toInt(-1), 0);
    EXPECT_EQ(seen, 1);
    service.clearOverrides();
    service.setOverride(kLogin, [](const RecordedRequest &) {
        Answer failing;
        failing.status = 500;
        return failing;
    });
    // The failing override sits on the login path, so the settings route has to be untouched by
    // it.
    EXPECT_EQ(post(kOssInfo).json()[u"errcode"].toInt(-1), 0);
}

TEST_F(SampleServiceTest, DelayedAnswerToAClientThatLeftIsDropped) {
    service.setOverride(kOssInfo, [](const RecordedRequest &) {
        return Answer{200, "{}", "application/json", 200, false};
    });
    {
        QNetworkRequest request(QUrl(baseUrl() + u'/' + kOssInfo));
        QNetworkAccessManager manager;
        QNetworkReply *reply = manager.post(request, QByteArray());
        // Aborting before the request has arrived would test nothing, so the client leaves only
        // once the service has recorded it and its 200 ms delay is running.
        EXPECT_WAIT([this] { return !service.requests().isEmpty(); }, 2000);
        reply->abort();
        delete reply;
    }
    // Waiting 400 ms covers the 200 ms delay, so the late answer comes due within this call.
    testsupport::pump(400); // the timer fires after its socket closed: no crash, nothing written
    service.clearOverrides();
    EXPECT_EQ(post(kOssInfo).json()[u"errcode"].toInt(-1), 0);
}

// Checks how stored content is turned into one language. It needs content of its own, so it writes
// a file and starts a separate service on that directory.
TEST(SampleContent, IsEnPicksTheLanguageOfEveryPair) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("items.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first two entries show a pair at the top and one inside an array. The third has an extra
    // member, so it doesn't count as a pair.
    file.write(R"({"title": {"zh": "标题", "en": "Title"},
                   "list": [{"name": {"zh": "甲", "en": "A"}, "id": 1}],
                   "pair": {"zh": "中", "en": "E", "extra": 1}})");
    // Closing flushes the buffered text; the service reads the file by name and could otherwise
    // find it empty.
    file.close();

    sample::SampleService service(dir.path());
    service.addRoute(QStringLiteral("test/items"), [](const Call &call) {
        return Reply::ok(call.load(QStringLiteral("items")));
    });
    service.addRoute(QStringLiteral("test/missing"), [](const Call &call) {
        return Reply::ok(call.load(QStringLiteral("missing")));
    });
    // A result of 0 means that the service could not listen. This has to come before baseUrl() is
    // used, as the port is not known earlier.
    ASSERT_NE(service.listen(), 0);
    HttpProbe probe;

    const QJsonObject zh = probe.post(service.baseUrl(), QStringLiteral("test/items"), "is_en=0")
                               .json()[u"data"]
                               .toObject();
    EXPECT_EQ(zh[u"title"].toString(), u"标题");
    EXPECT_EQ(zh[u"list"][0][u"name"].toString(), u"甲");
    // Values that aren't pairs, such as this number, pass through unchanged.
    EXPECT_EQ(zh[u"list"][0][u"id"].toInt(), 1);
    EXPECT_EQ(zh[u"pair"][u"extra"].toInt(), 1); // not a pair: kept whole

    const QJsonObject en = probe.post(service.baseUrl(), QStringLiteral("test/items"), "is_en=1")
                               .json()[u"data"]
                               .toObject();
    EXPECT_EQ(en[u"title"].toString(), u"Title");
    EXPECT_EQ(en[u"list"][0][u"name"].toString(), u"A");

    const ProbeResult missing = probe.post(service.baseUrl(), QStringLiteral("test/missing"), {});
    EXPECT_EQ(missing.status, 200);
    // Content that doesn't exist is no error: the route still answers with errcode 0.
    EXPECT_EQ(missing.json()[u"errcode"].toInt(-1), 0);
}

} // namespace
