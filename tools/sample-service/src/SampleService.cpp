/*
 * Turns each HTTP request into a plain record, chooses an answer and writes it back at once, after
 * a delay or when a test releases it. The choice goes from overrides to exact API paths to prefix
 * routes, and ends in a 404 envelope. Faults are applied after that choice, so they can alter an
 * override's answer too. The constructor registers the routes; the tokens, edits and recorded
 * requests they work with live in the service object and last as long as it does.
 */
#include "SampleService.h"

#include "SampleLog.h"
#include "routes/Routes.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUuid>

namespace sample {

namespace {

// Seven days, 604800 seconds; issueToken adds it to the start time.
constexpr qint64 kTokenLifetimeSeconds = 7 * 24 * 3600;

// Hands every request, whatever its path, to one handler.
class HttpFront : public QAbstractHttpServer {
public:
    using Handler = std::function<void(const QHttpServerRequest &, QHttpServerResponder &&)>;
    explicit HttpFront(Handler handler)
        : m_handler(std::move(handler)) {}

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override {
        m_handler(request, makeResponder(request, socket));
        // True tells the server that the request is taken, so it does not go on to missingHandler
        // and answer twice.
        return true;
    }
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override {
        m_handler(request, makeResponder(request, socket));
    }

private:
    Handler m_handler;
};

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Connect:
        return "CONNECT";
    case QHttpServerRequest::Method::Trace:
        return "TRACE";
    default:
        return "UNKNOWN";
    }
}

RecordedRequest recordOf(const QHttpServerRequest &request) {
    RecordedRequest recorded;
    recorded.method = methodName(request.method());
    recorded.path = request.url().path();
    // Routes and overrides are keyed without the leading slash: "/usermember/user-api/login"
    // becomes "usermember/user-api/login". One slash is removed, no more.
    if (recorded.path.startsWith(u'/'))
        recorded.path.remove(0, 1);
    // Kept encoded so that an escaped & inside a value stays distinct from a separator.
    recorded.query = request.url().query(QUrl::FullyEncoded);
    for (const auto &[name, value] : request.headers())
        recorded.headers.insert(name.toLower(), value);
    recorded.body = request.body();
    return recorded;
}

Answer jsonAnswer(const Reply &reply, int status = 200) {
    Answer answer;
    answer.status = status;
    answer.body = reply.envelope();
    return answer;
}

// A dropped connection is aborted without any HTTP status, so the client sees a network failure
// instead of a reply. Otherwise the body goes out with the answer's own type and status.
void write(QHttpServerResponder &responder, const Answer &answer) {
    if (answer.dropConnection) {
        if (QTcpSocket *socket = responder.socket())
            socket->abort();
        return;
    }
    responder.write(answer.body, {{"Content-Type", answer.contentType}},
                    static_cast<QHttpServerResponder::StatusCode>(answer.status));
}

} // namespace

SampleService::SampleService(const QString &contentDir, QObject *parent)
    : QObject(parent)
    , m_content(contentDir) {
    // Each API path may be registered once across these groups. Prefix routes are tried in the
    // order they are added here, which matters if two prefixes overlap.
    addBaseRoutes(*this);
    addAccountRoutes(*this);
    addProfileRoutes(*this);
    addBannerRoutes(*this);
    addInformationRoutes(*this);
    addExpenseRoutes(*this);
    addPageRoutes(*this);
    addObjectStoreRoutes(*this);
    addSmsRoutes(*this);
    addFeedbackRoutes(*this);
    addNoticeRoutes(*this);

    addStoreRoutes(*this);
    addMapRoutes(*this);
    addSocialRoutes(*this);
    addContentRoutes(*this);
}

// Defined here because the header only forward-declares the server class, and unique_ptr needs the
// complete type to delete it.
SampleService::~SampleService() = default;

// Port 0 lets the system pick a free port, so callers must use the returned number or baseUrl. On
// failure the server is discarded and the stored port is 0.
quint16 SampleService::listen(quint16 port) {
    m_server = std::make_unique<HttpFront>(
        [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            handle(request, std::move(responder));
        });
    m_port = m_server->listen(QHostAddress::LocalHost, port);
    if (m_port == 0) {
        qCWarning(lcSample) << "cannot listen on port" << port;
        m_server.reset();
    }
    return m_port;
}

QString SampleService::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QList<RecordedRequest> SampleService::requests() const {
    return m_requests;
}

QList<RecordedRequest> SampleService::requests(const QString &path) const {
    QList<RecordedRequest> matching;
    for (const RecordedRequest &request : m_requests) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

void SampleService::clearRequests() {
    m_requests.clear();
}

// The path must match the recorded form exactly, without a leading slash. A second override for
// the same path replaces the first.
void SampleService::setOverride(const QString &path, Override handler) {
    m_overrides.insert(path, std::move(handler));
}

void SampleService::clearOverrides() {
    m_overrides.clear();
}

void SampleService::setFaults(std::unique_ptr<FaultInjector> faults) {
    m_faults = std::move(faults);
}

// The token is a random UUID as 32 hex digits. Earlier tokens of the same user stay live, so one
// user can hold several sessions.
Session SampleService::issueToken(const QString &uid) {
    Session session;
    session.uid = uid;
    session.token = QUuid::createUuid().toString(QUuid::Id128);
    session.startTime = QDateTime::currentDateTime();
    session.endTime = session.startTime.addSecs(kTokenLifetimeSeconds);
    m_tokens.insert(session.token, IssuedToken{session, false});
    return session;
}

// A token is live if it was issued here, was not expired by expireAllTokens and has not passed its
// end time. Dead tokens stay in the table and are simply not returned.
std::optional<Session> SampleService::session(const QString &token) const {
    const auto it = m_tokens.constFind(token);
    if (token.isEmpty() || it == m_tokens.constEnd() || it->expired ||
        it->session.endTime < QDateTime::currentDateTime())
        return std::nullopt;
    return it->session;
}

void SampleService::expireAllTokens() {
    for (IssuedToken &issued : m_tokens)
        issued.expired = true;
}

void SampleService::addRoute(const QString &path, Route route, bool needsSession) {
    Q_ASSERT(!m_routes.contains(path));
    m_routes.insert(path, ApiRoute{std::move(route), needsSession});
}

// Give the prefix without a trailing slash, since answer adds one when it looks for paths below
// it.
void SampleService::addRawRoute(const QString &prefix, RawRoute route) {
    m_rawRoutes.append({prefix, std::move(route)});
}

void SampleService::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder) {
    const RecordedRequest recorded = recordOf(request);
    m_requests.append(recorded);
    qCDebug(lcSample) << recorded.method << recorded.path;
    // The answer is worked out before the hold and the faults are looked at. A held answer
    // therefore shows the state at arrival, not at release, and a route's side effects, such as a
    // token issued by login, happen even if a fault then replaces the reply.
    const Answer sound = answer(recorded);
    const Answer decided = m_faults ? m_faults->apply(recorded, sound) : sound;
    if (m_held.isHeld(recorded.path)) {
        // The responder can be moved but not copied; sharing it keeps the lambda copyable and the
        // responder alive until release. A released answer is written directly, without its
        // delayMs.
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        QPointer<QTcpSocket> socket = held->socket();
        m_held.keep(recorded.path, [held, socket, decided] {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                write(*held, decided);
        });
        return;
    }
    send(std::move(responder), decided);
}

Answer SampleService::answer(const RecordedRequest &request) const {
    // An override that returns nullopt falls through to the normal route, so it can also just
    // watch requests.
    if (const auto it = m_overrides.constFind(request.path); it != m_overrides.constEnd()) {
        if (std::optional<Answer> taken = (*it)(request))
            return *taken;
    }
    if (const auto it = m_routes.constFind(request.path); it != m_routes.constEnd())
        return answerApi(request, *it);
    for (const auto &[prefix, route] : m_rawRoutes) {
        // The added slash keeps matches to whole path segments: prefix "a/b" takes "a/b" and
        // "a/b/c" but not "a/bc".
        if (request.path == prefix || request.path.startsWith(prefix + u'/'))
            return route(request);
    }
    const bool isEn = request.field(QStringLiteral("is_en")) == u"1";
    return jsonAnswer(Reply::error(kCodeUnknownPath, isEn ? QStringLiteral("Unknown path")
                                                          : QStringLiteral("接口不存在")),
                      404);
}

// Errors from API routes travel in the envelope's errcode with HTTP status 200; only an unknown
// path gets 404.
Answer SampleService::answerApi(const RecordedRequest &request, const ApiRoute &route) const {
    Call call;
    call.request = request;
    call.form = request.form();
    call.isEn = call.field(QStringLiteral("is_en")) == u"1";
    call.user = session(call.field(QStringLiteral("token")));
    call.content = &m_content;
    // The token is looked up for every API route, but only these are refused without a live one.
    // Their handlers can then dereference call.user unchecked, as the profile view does.
    if (route.needsSession && !call.user)
        return jsonAnswer(Reply::sessionExpired(call.isEn));
    Reply reply = route.route(call);
    // Tests for null, not empty, so a route that sets an empty message on purpose keeps it.
    if (reply.errcode == kCodeOk && reply.errmsg.isNull())
        reply.errmsg = call.text(QStringLiteral("成功"), QStringLiteral("success"));
    return jsonAnswer(reply);
}

void SampleService::send(QHttpServerResponder &&responder, const Answer &answer) {
    if (answer.delayMs <= 0) {
        write(responder, answer);
        return;
    }
    // The client may go away while the answer waits; write only to a socket that still lives.
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    QPointer<QTcpSocket> socket = held->socket();
    // With the service as context, the timer's callback is dropped if the service is destroyed
    // first.
    QTimer::singleShot(answer.delayMs, this, [held, socket, answer] {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            write(*held, answer);
    });
}

} // namespace sample
