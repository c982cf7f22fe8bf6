#pragma once

#include "AccountEdits.h"
#include "Answer.h"
#include "Call.h"
#include "Content.h"
#include "FaultInjector.h"
#include "HeldAnswers.h"
#include "RecordedRequest.h"
#include "Reply.h"
#include "VerifyCodes.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QAbstractHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;

namespace sample {

// The local peer that speaks the service API over the sample content, on 127.0.0.1.
// Every request is recorded; overrides let a test take over any answer.
class SampleService : public QObject {
    Q_OBJECT
public:
    explicit SampleService(const QString &contentDir = QStringLiteral(BREVAN_SAMPLE_CONTENT_DIR),
                           QObject *parent = nullptr);
    ~SampleService() override;

    quint16 listen(quint16 port = 0); // 127.0.0.1; returns the port, 0 on failure
    QString baseUrl() const;          // "http://127.0.0.1:<port>"
    const Content &content() const { return m_content; }
    // Pins the day the content's dates are read for (tests); nullopt follows the clock again.
    void setContentDay(std::optional<QDate> day) { m_content.setToday(day); }

    QList<RecordedRequest> requests() const; // every request received, in order
    QList<RecordedRequest> requests(const QString &path) const;
    void clearRequests();

    // Test hooks: a path handler that may take over an answer (nullopt lets the route answer).
    using Override = std::function<std::optional<Answer>(const RecordedRequest &)>;
    void setOverride(const QString &path, Override handler);
    void clearOverrides();
    // Answers of held paths wait for the test to release them.
    HeldAnswers &heldAnswers() { return m_held; }

    // Faults on the replies that go out from now on; nullptr answers soundly again.
    void setFaults(std::unique_ptr<FaultInjector> faults);
    FaultInjector *faults() const { return m_faults.get(); }

    // Sessions. A route with needsSession answers 10000 unless the call's `token` is live.
    Session issueToken(const QString &uid);
    std::optional<Session> session(const QString &token) const;
    // Every token issued so far answers 10000 on signed-in paths from now on.
    void expireAllTokens();

    // The captchas and SMS codes issued so far.
    VerifyCodes &verifyCodes() { return m_verifyCodes; }
    const VerifyCodes &verifyCodes() const { return m_verifyCodes; }
    // What users changed of their accounts since the service started.
    AccountEdits &accountEdits() { return m_accountEdits; }
    const AccountEdits &accountEdits() const { return m_accountEdits; }

    // An API path: the route gives the envelope's errcode, errmsg and data.
    using Route = std::function<Reply(const Call &)>;
    void addRoute(const QString &path, Route route, bool needsSession = false);
    // A path outside the envelope (object store, map service, pages): every path equal to
    // prefix or below it ("prefix/...") is answered as the route says.
    using RawRoute = std::function<Answer(const RecordedRequest &)>;
    void addRawRoute(const QString &prefix, RawRoute route);

private:
    struct ApiRoute {
        Route route;
        bool needsSession = false;
    };
    struct IssuedToken {
        Session session;
        bool expired = false;
    };

    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    Answer answer(const RecordedRequest &request) const;
    Answer answerApi(const RecordedRequest &request, const ApiRoute &route) const;
    void send(QHttpServerResponder &&responder, const Answer &answer);

    Content m_content;
    std::unique_ptr<QAbstractHttpServer> m_server;
    quint16 m_port = 0;
    QList<RecordedRequest> m_requests;
    QHash<QString, Override> m_overrides;
    HeldAnswers m_held;
    QHash<QString, ApiRoute> m_routes;
    QList<std::pair<QString, RawRoute>> m_rawRoutes;
    QHash<QString, IssuedToken> m_tokens;
    VerifyCodes m_verifyCodes;
    AccountEdits m_accountEdits;
    std::unique_ptr<FaultInjector> m_faults;
};

} // namespace sample
