#pragma once

#include "kit/net/BaseResponse.h"
#include "kit/net/QZError.h"

#include <QString>
#include <functional>
#include <optional>

// The renewal state shared by every signed-in call: the count of expiries in a row, the one
// silent login that may be pending, and the session generation.
//
// Calls that meet an expiry while a silent login is pending wait for it and are re-sent with its
// token, so calls that expire together cost one login. A call answered after its session ended
// (an older generation) is not renewed again.
class SessionRenewal {
public:
    // How a call that met an expiry goes on.
    struct Outcome {
        enum Kind { Resend, Refused, TransportFailed, SessionEnded } kind;
        QString token;                       // Resend: the new token
        std::optional<BaseResponse> refusal; // Refused: the login reply, when there was one
        std::optional<QZError> error;        // TransportFailed
    };
    using Continuation = std::function<void(const Outcome &)>;
    // Runs `run` on the main thread after delayMs.
    using Scheduler = std::function<void(int delayMs, std::function<void()> run)>;

    static SessionRenewal &shared();

    quint64 generation() const { return m_generation; }
    int counter() const { return m_counter; }

    // A reply other than an expiry arrived.
    void noteAnswered() { m_counter = 0; }

    // An expiry arrived for a call sent in `generation`; `next` runs once its fate is known.
    void noteExpired(quint64 generation, Continuation next);

    // Ends the session with a cause the user may see.
    void endSession(const QString &hint);

    static QString hintAfterRepeatedExpiry();

    // Where the delayed silent logins wait; null (the default) is a main-thread timer. Tests
    // install their own to step through the delays.
    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }

private:
    void runSilentLogin();
    void finish(const Outcome &outcome);

    int m_counter = 0;
    quint64 m_generation = 0;
    bool m_loginPending = false;
    QList<Continuation> m_waiting;
    Scheduler m_scheduler;
};
