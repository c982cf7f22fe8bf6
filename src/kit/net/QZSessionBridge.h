#pragma once

#include "kit/net/BaseResponse.h"
#include "kit/net/QZError.h"

#include <QString>
#include <functional>
#include <optional>

// What the request kit needs of the signed-in session, which the app shell owns and installs at
// start-up. Without one installed, requests go out signed out and in Chinese.
class QZSessionBridge {
public:
    virtual ~QZSessionBridge() = default;
    virtual QString accessToken() const = 0;
    virtual qint64 languageFlag() const = 0; // 1 English, 0 Chinese

    // Signs in again with the stored user name and password hash. `done` gets the transport
    // error, or the login reply (absent when it was not JSON) and, when accepted, the new token.
    using SilentLoginDone = std::function<void(
        const std::optional<QZError> &, const std::optional<BaseResponse> &, const QString &token)>;
    virtual void silentLogin(SilentLoginDone done) = 0;

    // Ends the session (token cleared and saved, login screen shown); `hint` names the cause.
    virtual void endSession(const QString &hint) = 0;

    static void install(QZSessionBridge *bridge);
    static QZSessionBridge *installed();
};
