/*
 * Sends signed-in calls and renews the session when a reply says it has expired. The path is a
 * loop: reqWithParam sends, renewalStep inspects the reply, and on an expiry tokenExpireWithParam
 * waits for SessionRenewal and calls reqWithParam again with the new token. Other results go
 * straight to the caller's completion. The loop ends because SessionRenewal limits the logins in a
 * row.
 */
#pragma once

#include "kit/net/BaseParam.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/SessionRenewal.h"

#include <QPointer>

// The request entry for signed-in calls: QZApiRequest plus renewal of an expired session by a
// silent login, after which the same call is sent again with the new token.
class SessionRequest : public QZApiRequest, public QZRequestEntry<SessionRequest> {
public:
    using QZRequestEntry<SessionRequest>::postWithParam;
    using QZRequestEntry<SessionRequest>::getWithParam;
    using QZRequestEntry<SessionRequest>::jsonWithParam;

    template <class Resp, class Param>
    static void reqWithParam(const Param &param, const QString &apiPath, int reqMethod,
                             int reqSerialize, QZCompletion<Resp> completed,
                             QObject *context = nullptr) {
        // Taken before sending, so that an expiry is judged by the session in which the call
        // began; a re-sent call reads it afresh.
        const quint64 generation = SessionRenewal::shared().generation();
        QZApiRequest::reqWithParam<Resp>(
            param, apiPath, reqMethod, reqSerialize,
            [=](const std::optional<QZError> &error, const std::optional<Resp> &response) {
                renewalStep<Resp>(param, apiPath, reqMethod, reqSerialize, completed, context,
                                  generation, error, response);
            },
            context);
    }

    // The silent login and the re-sending of the call.
    template <class Resp, class Param>
    static void tokenExpireWithParam(const Param &param, const QString &apiPath, int reqMethod,
                                     int reqSerialize, QZCompletion<Resp> completed,
                                     QObject *context, quint64 generation) {
        // The login may take seconds, and context can be destroyed meanwhile. A null guard alone
        // could also mean that no context was given, so guarded keeps the two cases apart: a call
        // without context goes on, one whose context died ends without its completion.
        QPointer<QObject> guard(context);
        const bool guarded = context != nullptr;
        SessionRenewal::shared().noteExpired(
            generation, [=](const SessionRenewal::Outcome &outcome) {
                if (guarded && !guard)
                    return;
                switch (outcome.kind) {
                case SessionRenewal::Outcome::Resend: {
                    // The captured parameter is const, so the token is set on a copy. A parameter
                    // not derived from BaseParam has no token here and is sent again unchanged.
                    Param again = param;
                    if constexpr (std::is_base_of_v<BaseParam, Param>)
                        again.token = outcome.token;
                    reqWithParam<Resp>(again, apiPath, reqMethod, reqSerialize, completed, context);
                    break;
                }
                case SessionRenewal::Outcome::Refused: {
                    std::optional<Resp> reply;
                    if (outcome.refusal) {
                        reply.emplace();
                        // Copies only the BaseResponse part of the login reply, so the caller sees
                        // its errcode and errmsg while the fields of Resp itself keep their
                        // defaults. Without a login reply the completion gets neither error nor
                        // response.
                        static_cast<BaseResponse &>(*reply) = *outcome.refusal;
                    }
                    completed(std::nullopt, reply);
                    break;
                }
                case SessionRenewal::Outcome::TransportFailed:
                    completed(outcome.error, std::nullopt);
                    break;
                case SessionRenewal::Outcome::SessionEnded:
                    completed(std::nullopt, std::nullopt);
                    break;
                }
            });
    }

    static void jumpLoginWithHint(const QString &hint) {
        SessionRenewal::shared().endSession(hint);
    }

private:
    template <class Resp, class Param>
    static void renewalStep(const Param &param, const QString &apiPath, int reqMethod,
                            int reqSerialize, const QZCompletion<Resp> &completed, QObject *context,
                            quint64 generation, const std::optional<QZError> &error,
                            const std::optional<Resp> &response) {
        // Only types derived from BaseResponse have an errcode to test; for others the renewal
        // code is not even compiled and the result passes through.
        if constexpr (std::is_base_of_v<BaseResponse, Resp>) {
            if (response) {
                if (response->errcode != BaseResponse::kSessionExpired) {
                    // Any other errcode, even a failure, shows that the session was accepted and
                    // resets the row of expiries. A transport error has no response and leaves the
                    // counter alone.
                    SessionRenewal::shared().noteAnswered();
                } else {
                    tokenExpireWithParam<Resp>(param, apiPath, reqMethod, reqSerialize, completed,
                                               context, generation);
                    // The completion now belongs to the renewal; going on would call it twice.
                    return;
                }
            }
        }
        completed(error, response);
    }
};
