#pragma once

#include <QString>

// What the login form tells its screen; both are optional.
class LoginViewDelegate {
public:
    virtual ~LoginViewDelegate() = default;
    // The login button passed validation.
    virtual void onLoginEvent(const QString &userName, const QString &password,
                              const QString &tu_code, const QString &rand) {
        Q_UNUSED(userName)
        Q_UNUSED(password)
        Q_UNUSED(tu_code)
        Q_UNUSED(rand)
    }
    // A registration completed.
    virtual void onLoginEvent(const QString &phone, const QString &password) {
        Q_UNUSED(phone)
        Q_UNUSED(password)
    }
};
