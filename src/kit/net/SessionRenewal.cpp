/*
 * Decides what happens to calls whose session expired. noteExpired queues them behind one delayed
 * silent login, runSilentLogin turns its result into an outcome, and finish gives that outcome to
 * the whole queue. The counter limits logins in a row, and the generation tells calls of an ended
 * session from current ones.
 */
#include "kit/net/SessionRenewal.h"

#include "kit/net/QZRequestLog.h"
#include "kit/net/QZSessionBridge.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
constexpr int kMaxSilentLogins = 3;
}

SessionRenewal &SessionRenewal::shared() {
    static SessionRenewal renewal;
    return renewal;
}

QString SessionRenewal::hintAfterRepeatedExpiry() {
    return QStringLiteral("登录失败，请手动重试");
}

void SessionRenewal::noteExpired(quint64 generation, Continuation next) {
    // Must come first: a late expiry from an ended session would otherwise start a login for the
    // session that followed it.
    if (generation != m_generation) {
        next({Outcome::SessionEnded, {}, {}, {}});
        return;
    }
    if (m_loginPending) {
        m_waiting.append(std::move(next));
        return;
    }
    // Expiries in a row wait 1, 2 and 3 seconds for their logins; the fourth finds the counter at
    // 3 and ends the session. Calls that join a pending login do not count.
    if (m_counter >= kMaxSilentLogins) {
        endSession(hintAfterRepeatedExpiry());
        next({Outcome::SessionEnded, {}, {}, {}});
        return;
    }
    ++m_counter;
    m_loginPending = true;
    m_waiting.append(std::move(next));
    const int delayMs = m_counter * 1000;
    if (m_scheduler)
        m_scheduler(delayMs, [this] { runSilentLogin(); });
    else
        QTimer::singleShot(delayMs, QCoreApplication::instance(), [this] { runSilentLogin(); });
}

void SessionRenewal::runSilentLogin() {
    QZSessionBridge *bridge = QZSessionBridge::installed();
    if (!bridge) {
        finish({Outcome::Refused, {}, {}, {}});
        return;
    }
    bridge->silentLogin([this](const std::optional<QZError> &error,
                               const std::optional<BaseResponse> &reply, const QString &token) {
        if (error) {
            finish({Outcome::TransportFailed, {}, {}, error});
            return;
        }
        if (reply && reply->success) {
            finish({Outcome::Resend, token, {}, {}});
            return;
        }
        // Ends the session before finish, so the waiting calls learn of the refusal when the
        // generation has already moved on.
        endSession(reply && reply->errcode == BaseResponse::kSignedOutElsewhere
                       ? QStringLiteral("已自动登出，请重新登录")
                       : QStringLiteral("登录失败，请重新登录"));
        finish({Outcome::Refused, {}, reply, {}});
    });
}

void SessionRenewal::finish(const Outcome &outcome) {
    // The flag and queue are cleared before the calls run, since one of them may meet an expiry
    // again and must be able to start a new login.
    m_loginPending = false;
    const QList<Continuation> waiting = std::exchange(m_waiting, {});
    for (const Continuation &next : waiting)
        next(outcome);
}

void SessionRenewal::endSession(const QString &hint) {
    m_counter = 0;
    ++m_generation;
    qCInfo(lcNet).noquote() << "session ended:" << hint;
    if (QZSessionBridge *bridge = QZSessionBridge::installed())
        bridge->endSession(hint);
}
