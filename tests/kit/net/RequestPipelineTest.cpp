/*
 * Follows a request through the whole client: parameters are serialized and sent to the sample
 * service, and the reply is mapped to a typed record or an error, which may then become a toast.
 * The fixture installs a fake session and a recording toast sink, and its post() helper blocks
 * until the completion has run, so most tests read as one call and its outcome. The others start
 * calls themselves to test closed receivers, other methods and formats, or a suspended client.
 * Configuration, session, toast sink and suspension are process-wide, so what a test changes has
 * to be put back.
 */
#include "kit/net/BasePageParam.h"
#include "kit/net/BaseResponse.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/QZBaseRequest.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/QZSessionBridge.h"
#include "kit/net/QZToastSink.h"
#include "kit/net/ResponseToast.h"
#include "support/ServiceFixture.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTcpServer>

using testsupport::waitUntil;

namespace {

// The members are declared out of alphabetical order on purpose of the sorting check: b comes
// before a. It has no BaseParam, so no is_en or token joins its fields.
struct LetterParam {
    QString b;
    QString a;
    QList<QString> c;
};
BOOST_DESCRIBE_STRUCT(LetterParam, (), (b, a, c))

struct TextParam : BaseParam {
    QString text;
};
// Naming BaseParam as a base is what brings the common fields along; the bodies of this type start
// with is_en although only text is declared here.
BOOST_DESCRIBE_STRUCT(TextParam, (BaseParam), (text))

struct ItemData {
    QString id;
    // The default matters: it is what remains when a reply lacks the value or holds one that can't
    // be read as a number.
    qint64 count = 0;
    QString token;
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (id, count, token))

struct ItemResp : BaseResponse {
    ItemData data;
};
BOOST_DESCRIBE_STRUCT(ItemResp, (BaseResponse), (data))

class FakeSession : public QZSessionBridge {
public:
    // Empty stands for signed out, in which case no token field is sent.
    QString token;
    qint64 flag = 0;
    QString accessToken() const override { return token; }
    qint64 languageFlag() const override { return flag; }
    // Does nothing, not even call its callback, so a sign-in asked for during these tests never
    // completes.
    void silentLogin(SilentLoginDone) override {}
    void endSession(const QString &) override {}
};

// Collects the texts in place of showing them. The widget is ignored, so tests can pass nullptr
// for it.
class RecordingToasts : public QZToastSink {
public:
    QStringList texts;
    void showToast(QWidget *, const QString &text) override { texts << text; }
};

// The separate done flag is needed because a reply that isn't JSON ends the call with both error
// and response empty, which would otherwise look like a call still running.
struct Outcome {
    bool done = false;
    std::optional<QZError> error;
    std::optional<ItemResp> response;
};

class RequestPipelineTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
        // Shorter than the 15 seconds post() waits, so a stuck request is reported as a time-out
        // before the helper gives up.
        QZNetworkConfig::sharedConfig().timeoutSeconds = 10.0;
        QZSessionBridge::install(&session);
        QZToastSink::install(&toasts);
    }
    void TearDown() override {
        // The bridges were given pointers to members of this fixture, so they are detached before
        // those members are destroyed.
        QZSessionBridge::install(nullptr);
        QZToastSink::install(nullptr);
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }

    // Turns the asynchronous call into a synchronous one: the event loop runs inside waitUntil
    // until the completion has filled the local outcome.
    template <class Param> Outcome post(const Param &param, const QString &path = "test/echo") {
        Outcome outcome;
        QZApiRequest::postWithParam<ItemResp>(
            param, path,
            [&](const std::optional<QZError> &error, const std::optional<ItemResp> &r) {
                outcome = {true, error, r};
            });
        EXPECT_TRUE(waitUntil([&] { return outcome.done; }, 15000));
        return outcome;
    }

    QByteArray lastBody() const {
        const auto requests = service.requests();
        return requests.isEmpty() ? QByteArray() : requests.last().body;
    }

    void answer(const QString &path, sample::Answer reply) {
        // The reply is captured by value because the override is used long after this function has
        // returned.
        service.setOverride(path, [reply](const sample::RecordedRequest &) { return reply; });
    }

    FakeSession session;
    RecordingToasts toasts;
};

} // namespace

TEST_F(RequestPipelineTest, SendsFormBodyInAscendingOrderWithEncodedBrackets) {
    post(LetterParam{"2", "1", {"x", "y"}});
    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "test/echo");
    // Sent as a, b, c although declared b, a, c. The list becomes one c[] pair per element, in
    // list order, with the brackets encoded as %5B%5D.
    EXPECT_EQ(requests[0].body, "a=1&b=2&c%5B%5D=x&c%5B%5D=y");
    EXPECT_TRUE(
        requests[0].headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
}

TEST_F(RequestPipelineTest, TokenIsSentOnlyWhenSignedInAndLanguageFlagAlways) {
    post(BaseParam{});
    // The token is left out entirely when empty, not sent as an empty value, while the flag goes
    // out even when it is 0.
    EXPECT_EQ(lastBody(), "is_en=0");

    session.token = "tk-1";
    session.flag = 1;
    BasePageParam page;
    page.start_page = 2;
    post(page);
    // The common fields are sorted in with the page's own, and pages=20 comes from the default of
    // BasePageParam since only start_page was set.
    EXPECT_EQ(lastBody(), "is_en=1&pages=20&start_page=2&token=tk-1");
}

TEST_F(RequestPipelineTest, PercentEncodesValues) {
    struct Case {
        QString text;
        QByteArray body;
    };
    // A space becomes %20 and not a plus sign, and an ampersand is encoded so it can't start a new
    // field, while slash and question mark stay as they are. Chinese text is encoded byte by byte
    // from UTF-8, three bytes a character.
    const Case cases[] = {
        {"a b&c", "is_en=0&text=a%20b%26c"},
        {"x/y?z", "is_en=0&text=x/y?z"},
        {QString::fromUtf8("广交会"), "is_en=0&text=%E5%B9%BF%E4%BA%A4%E4%BC%9A"},
    };
    for (const Case &c : cases) {
        TextParam param;
        param.text = c.text;
        post(param);
        EXPECT_EQ(lastBody(), c.body);
    }
}

TEST_F(RequestPipelineTest, CallWithoutParameterSendsEmptyFormBody) {
    // Unlike an empty BaseParam, which still sends is_en, QZNoParam adds no field at all; the form
    // content type is sent all the same.
    post(QZNoParam{}, "base/oss-api/info");
    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_TRUE(requests[0].body.isEmpty());
    EXPECT_TRUE(
        requests[0].headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
}

TEST_F(RequestPipelineTest, MapsRepliesLeniently) {
    struct Case {
        QByteArray json;
        bool success;
        qint64 errcode;
        QString errmsg;
        QString id;
        qint64 count;
    };
    // In turn: the number 42 read into a string and the string "7" into a number; errcode given as
    // text; a failure without data, which leaves the defaults; and values of the wrong shape, an
    // array and an object, which also fall back to defaults without spoiling the rest of the
    // reply.
    const Case cases[] = {
        {R"({"errcode":0,"errmsg":"","data":{"id":42,"count":"7"}})", true, 0, "", "42", 7},
        {R"({"errcode":"0","data":{"id":"a","count":3}})", true, 0, "", "a", 3},
        {R"({"errcode":10000,"errmsg":"expired"})", false, 10000, "expired", "", 0},
        {R"({"errcode":0,"data":{"id":[1],"count":{"x":1}},"extra":true})", true, 0, "", "", 0},
    };
    for (const Case &c : cases) {
        answer("test/echo", {200, c.json});
        const Outcome outcome = post(BaseParam{});
        // A service failure such as errcode 10000 isn't an error here: it arrives as a record
        // whose success is false.
        ASSERT_FALSE(outcome.error.has_value());
        ASSERT_TRUE(outcome.response.has_value()) << c.json.constData();
        EXPECT_EQ(outcome.response->success, c.success) << c.json.constData();
        EXPECT_EQ(outcome.response->errcode, c.errcode);
        EXPECT_EQ(outcome.response->errmsg, c.errmsg);
        EXPECT_EQ(outcome.response->data.id, c.id);
        EXPECT_EQ(outcome.response->data.count, c.count);
    }
}

TEST_F(RequestPipelineTest, NonJsonReplyGivesNeitherErrorNorRecordAndNoToast) {
    answer("test/echo", {200, "<html>oops</html>", "text/html"});
    // The status is 200, so the transport succeeded, but there is nothing to map. The completion
    // still runs, and with neither value to go by, the toast helper returns false and stays
    // silent.
    const Outcome outcome = post(BaseParam{});
    EXPECT_FALSE(outcome.error.has_value());
    EXPECT_FALSE(outcome.response.has_value());
    EXPECT_FALSE(ResponseToast::handle(nullptr, outcome.error, outcome.response));
    EXPECT_TRUE(toasts.texts.isEmpty());
}

TEST_F(RequestPipelineTest, TransportFailuresReachTheCompletionWithTheirText) {
    // Listening once yields a port that is free; closing it again leaves nobody there, so a
    // connection to it is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refusedUrl = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();

    struct Case {
        const char *name;
        std::function<void()> arrange;
        qint64 code;
        QString toast;
    };
    const Case cases[] = {
        {"status 500",
         [&] {
             // The body claims success with errcode 0, yet the status decides: the call ends in an
             // error and no record is delivered.
             answer("test/echo", {500, R"({"errcode":0})"});
         },
         -1011, "服务器出错，请稍后重试"},
        {"status 404",
         [&] {
             answer("test/echo", {404, "missing", "text/plain"});
         },
         -1011, "服务器出错，请稍后重试"},
        {"refused", [&] { QZNetworkConfig::sharedConfig().baseUrl = refusedUrl; }, -1004,
         "无法连接服务器"},
        {"time-out",
         [&] {
             // 0.3 seconds of patience against an answer held back for 3000 milliseconds.
             QZNetworkConfig::sharedConfig().timeoutSeconds = 0.3;
             answer("test/echo", {200, R"({"errcode":0})", "application/json", 3000});
         },
         -1001, "连接服务器超时，请稍后重试"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases change the base URL or the time-out, so both are reset before each
        // arrangement; otherwise the refused address would still apply to the case after it.
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
        QZNetworkConfig::sharedConfig().timeoutSeconds = 10.0;
        toasts.texts.clear();
        c.arrange();
        const Outcome outcome = post(BaseParam{});
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(outcome.error->code, c.code);
        EXPECT_FALSE(outcome.response.has_value());
        EXPECT_FALSE(ResponseToast::handle(nullptr, outcome.error, outcome.response));
        EXPECT_EQ(toasts.texts, QStringList{c.toast});
    }
}

TEST_F(RequestPipelineTest, ServiceFailureShowsItsMessage) {
    answer("test/echo", {200, R"({"errcode":3,"errmsg":"账号不存在"})"});
    const Outcome outcome = post(BaseParam{});
    // No transport error this time: the toast text comes from the errmsg of the reply, and the
    // helper's false tells the caller not to go on.
    EXPECT_FALSE(ResponseToast::handle(nullptr, outcome.error, outcome.response));
    EXPECT_EQ(toasts.texts, QStringList{"账号不存在"});
}

namespace {
// A message handler is a plain function and can't capture the test's list, so it reaches it
// through this pointer. Null means that no test is listening.
QStringList *g_messages = nullptr;
void collect(QtMsgType, const QMessageLogContext &context, const QString &message) {
    // Other categories are dropped, so that messages from Qt or the test support don't upset the
    // exact count below.
    if (g_messages && QByteArray(context.category) == "brevan.net")
        g_messages->append(message);
}
} // namespace

TEST_F(RequestPipelineTest, LogsFailuresAlwaysAndKeepsCredentialsOutOfDebugLogs) {
    QStringList messages;
    g_messages = &messages;
    QLoggingCategory::setFilterRules(QStringLiteral("brevan.net.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(collect);

    answer("test/fail", {500, "{}"});
    post(BaseParam{}, "test/fail");
    const QString rule(50, u'=');
    // With debug mode not yet switched on, a failure still logs one block of four lines: a rule,
    // the path, the error, a rule.
    ASSERT_EQ(messages.size(), 4);
    EXPECT_EQ(messages[0], rule);
    EXPECT_EQ(messages[1], "Req Api: test/fail");
    EXPECT_TRUE(messages[2].startsWith("Req Error: "));
    EXPECT_EQ(messages[3], rule);

    messages.clear();
    QZNetworkConfig::sharedConfig().debugMode = true;
    // Secrets are planted in four places: the request's token field, the reply's data, an object
    // nested in an array, and a key spelled AccessKeySecret. Hiding only top-level keys or only
    // "token" would let one through.
    session.token = "secret-token-value";
    answer("test/echo", {200, R"({"errcode":0,"data":{"id":"1","token":"reply-token-value",
        "nested":[{"token":"deep-token-value","AccessKeySecret":"key-secret-value"}]}})"});
    TextParam param;
    param.text = "visible";
    post(param);

    // Put back before the checks. The pointer has to be cleared too, since the list it points to
    // is local to this test.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    g_messages = nullptr;

    const QString all = messages.join('\n');
    EXPECT_TRUE(all.contains("Req Param:")) << all.toStdString();
    EXPECT_TRUE(all.contains("Req Response:"));
    // An ordinary value must still be logged; otherwise leaving out the parameters altogether
    // would pass the checks on secrets.
    EXPECT_TRUE(all.contains("visible"));
    for (const char *secret :
         {"secret-token-value", "reply-token-value", "deep-token-value", "key-secret-value"})
        EXPECT_FALSE(all.contains(QLatin1String(secret))) << secret;
}

TEST_F(RequestPipelineTest, ClosedReceiverNeverHearsItsAnswer) {
    answer("test/echo", {200, R"({"errcode":0})", "application/json", 200});
    bool called = false;
    auto receiver = std::make_unique<QObject>();
    QZApiRequest::postWithParam<ItemResp>(
        BaseParam{}, "test/echo",
        [&](const std::optional<QZError> &, const std::optional<ItemResp> &) { called = true; },
        receiver.get());
    // The answer is held back 200 milliseconds, so the receiver is gone well before it arrives.
    // The request itself still goes out, and the 400 milliseconds pumped below outlast the delay.
    receiver.reset();
    EXPECT_TRUE(waitUntil([&] { return service.requests().size() == 1; }));
    testsupport::pump(400);
    EXPECT_FALSE(called);
}

TEST_F(RequestPipelineTest, GetPutsFieldsIntoTheQueryAndUnknownMethodsStartNothing) {
    bool done = false;
    QZApiRequest::getWithParam<ItemResp>(
        LetterParam{"2", "1", {}}, "test/echo",
        [&](const std::optional<QZError> &, const std::optional<ItemResp> &) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_EQ(service.requests().size(), 1);
    EXPECT_EQ(service.requests()[0].method, "GET");
    // The empty list c leaves no trace in the query, not even a bare name.
    EXPECT_EQ(service.requests()[0].query, "a=1&b=2");
    EXPECT_TRUE(service.requests()[0].body.isEmpty());

    bool called = false;
    // 9 is no known method. The call ends silently: the completion isn't run, so a caller waiting
    // for it would wait forever, and the request count stays at 1.
    QZApiRequest::reqWithParam<ItemResp>(
        BaseParam{}, "test/echo", 9, kQZFormatForm,
        [&](const std::optional<QZError> &, const std::optional<ItemResp> &) { called = true; });
    testsupport::pump(200);
    EXPECT_FALSE(called);
    EXPECT_EQ(service.requests().size(), 1);
}

// The JSON and property-list formats carry the same fields as the form, each under its name.
TEST_F(RequestPipelineTest, JsonAndPropertyListBodiesCarryTheFields) {
    bool done = false;
    const auto finished = [&](const std::optional<QZError> &, const std::optional<ItemResp> &) {
        done = true;
    };
    QZApiRequest::jsonWithParam<ItemResp>(LetterParam{"2", "1", {"x", "y"}}, "test/echo", finished);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    sample::RecordedRequest sent = service.requests().last();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.headers.value("content-type"), "application/json");
    // Compared as parsed objects, so key order and spacing don't matter. The list is a real array
    // under "c", without the brackets the form body adds to the name.
    EXPECT_EQ(QJsonDocument::fromJson(sent.body).object(),
              (QJsonObject{{"a", "1"}, {"b", "2"}, {"c", QJsonArray{"x", "y"}}}));

    // Reset because both calls share one completion; left true, the next wait would end before the
    // second request was answered.
    done = false;
    QZApiRequest::reqWithParam<ItemResp>(LetterParam{"2", "1", {"x"}}, "test/echo", kQZMethodPost,
                                         kQZFormatPlist, finished);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    sent = service.requests().last();
    EXPECT_EQ(sent.headers.value("content-type"), "application/x-plist");
    // Compared as text, so here the ascending key order counts. Searching within the body leaves
    // room for the XML header in front.
    EXPECT_TRUE(sent.body.contains("<plist version=\"1.0\"><dict><key>a</key><string>1</string>"
                                   "<key>b</key><string>2</string><key>c</key><array>"
                                   "<string>x</string></array></dict></plist>"))
        << sent.body.toStdString();
}

// Describes a request through static functions, which are picked by type at compile time and not
// by virtual call. That is why the format is a template parameter and not a value.
template <int Format> struct FormatDesc : QZBaseRequest {
    static QString requestApiPath() { return QStringLiteral("test/echo"); }
    static int responseSerializerType() { return Format; }
};

using RawSuccess = std::function<void(std::optional<QByteArray>)>;
// Each instance has the same plain signature, so the table of cases can hold one function pointer
// per format.
template <int Format> void askWithFormat(RawSuccess success, QZNetworkProxy::Failure failure) {
    QZBaseRequest::requestWithParam<FormatDesc<Format>, QByteArray>(
        QZNoParam{}, nullptr, std::move(success), std::move(failure));
}

// A reply format other than raw bytes asks for its kind and takes only replies of that kind.
TEST_F(RequestPipelineTest, TheReplyFormatAsksForAndChecksItsKind) {
    const QByteArray json = R"({"errcode":0})";
    const QByteArray plist = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>";
    struct Case {
        const char *what;
        void (*ask)(RawSuccess, QZNetworkProxy::Failure);
        QByteArray body;
        bool passes;
        const char *accept; // nullptr: none asked for
    };
    // The body decides, since every answer is served as text/plain. An empty body passes as JSON,
    // the unknown format 9 behaves like JSON, and "<a/>" is sound XML but still refused as a
    // property list.
    const Case cases[] = {
        {"raw takes anything", askWithFormat<kQZResponseRaw>, "<html>", true, nullptr},
        {"json takes json", askWithFormat<kQZResponseJson>, json, true, "application/json"},
        {"json refuses html", askWithFormat<kQZResponseJson>, "<html>", false, "application/json"},
        {"json takes no content", askWithFormat<kQZResponseJson>, "", true, "application/json"},
        {"an unknown format means json", askWithFormat<9>, "<html>", false, "application/json"},
        {"xml takes xml", askWithFormat<kQZResponseXml>, plist, true, "application/xml"},
        {"xml refuses json", askWithFormat<kQZResponseXml>, json, false, "application/xml"},
        {"plist takes a plist", askWithFormat<kQZResponsePlist>, plist, true,
         "application/x-plist"},
        {"plist refuses other xml", askWithFormat<kQZResponsePlist>, "<a/>", false,
         "application/x-plist"},
        {"image refuses text", askWithFormat<kQZResponseImage>, json, false, "image/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        answer("test/echo", sample::Answer{200, c.body, "text/plain"});
        bool done = false;
        std::optional<QZError> failed;
        c.ask([&](std::optional<QByteArray>) { done = true; },
              [&](const QZError &error) {
                  failed = error;
                  done = true;
              });
        ASSERT_TRUE(waitUntil([&] { return done; }));
        // An absent error means the reply was accepted, so !failed has to equal the expected
        // verdict.
        EXPECT_EQ(!failed, c.passes);
        if (failed) {
            EXPECT_EQ(failed->code, platform::HttpError::CannotDecodeContentData);
        }
        const QByteArray accept = service.requests().last().headers.value("accept");
        if (c.accept)
            EXPECT_TRUE(accept.startsWith(c.accept)) << accept.toStdString();
        else
            EXPECT_FALSE(accept.contains("json") || accept.contains("xml")) << accept.toStdString();
    }
}

// Held calls go once the client resumes; one whose receiver closed meanwhile is never sent.
TEST_F(RequestPipelineTest, ASuspendedClientHoldsItsCallsUntilItResumes) {
    // Suspension outlives the test, so the destructor lifts it even when a fatal assertion returns
    // early; later tests would otherwise wait for calls that are never sent.
    struct Resume {
        ~Resume() { platform::HttpClient::setSuspended(false); }
    } resume;
    platform::HttpClient::setSuspended(true);
    QStringList answered;
    const auto send = [&](const char *text, QObject *receiver) {
        TextParam param;
        param.text = QString::fromLatin1(text);
        QZApiRequest::postWithParam<ItemResp>(
            param, "test/echo",
            [&answered, text](const std::optional<QZError> &, const std::optional<ItemResp> &) {
                answered << QString::fromLatin1(text);
            },
            receiver);
    };
    QObject first, second;
    auto closed = std::make_unique<QObject>();
    send("first", &first);
    send("closed", closed.get());
    send("second", &second);
    // Closed while its call is still held, so the call has to be discarded at the resume and not
    // merely have its answer dropped.
    closed.reset();
    EXPECT_TRUE(service.requests().isEmpty());
    platform::HttpClient::setSuspended(false);
    ASSERT_TRUE(waitUntil([&] { return answered.size() == 2; }));
    // Sorted because the test makes no claim about the order in which held calls go out or are
    // answered.
    answered.sort();
    EXPECT_EQ(answered, (QStringList{"first", "second"}));
    QStringList sent;
    // The service's own record shows that the closed receiver's request never left, which the
    // missing answer alone wouldn't prove.
    for (const auto &request : service.requests())
        sent << request.field("text");
    sent.sort();
    EXPECT_EQ(sent, (QStringList{"first", "second"}));
}

TEST(QZNetworkProxyReachability, CallsAreHeldOnlyWhileNothingIsReachable) {
    using R = QNetworkInformation::Reachability;
    // Unknown counts as unreachable, while a merely local network is enough to send.
    for (const R held : {R::Unknown, R::Disconnected})
        EXPECT_FALSE(QZNetworkProxy::isReachable(held));
    for (const R reachable : {R::Local, R::Site, R::Online})
        EXPECT_TRUE(QZNetworkProxy::isReachable(reachable));
    // Without a reachability backend (no NetworkManager here) nothing is held.
    if (!QZNetworkProxy::monitorNetworkReachability()) {
        EXPECT_FALSE(platform::HttpClient::isSuspended());
    }
    // Monitoring may have suspended the client for the whole process, so it is released for the
    // tests that follow.
    platform::HttpClient::setSuspended(false);
}

TEST(QZApiRequestSlots, HoldTheLastCallStarted) {
    QZNetworkConfig::sharedConfig().baseUrl = "http://127.0.0.1:9";
    QZApiRequest::jsonWithParam<ItemResp>(
        QZNoParam{}, "a/b", [](const std::optional<QZError> &, const std::optional<ItemResp> &) {});
    // Read straight after the start, without running the event loop, so the slots still describe
    // this call. No answer is needed, which is why the base URL may point to a port nobody has to
    // serve.
    EXPECT_EQ(QZApiRequest::requestApiPath(), "a/b");
    EXPECT_EQ(QZApiRequest::requestMethod(), kQZMethodPost);
    EXPECT_EQ(QZApiRequest::requestSerializerType(), kQZFormatJson);
    QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
}
