#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace sample {

// What a route answers: the envelope {"errcode", "errmsg", "data"}.
struct Reply {
    int errcode = 0;
    QString errmsg;
    QJsonValue data = QJsonValue::Undefined; // left out of the envelope when undefined

    // errmsg stays null: the service fills in "success" in the call's language.
    static Reply ok(const QJsonValue &data = QJsonValue());
    static Reply error(int errcode, const QString &errmsg);
    // 10000 in the call's language: no live token where the call needs a user.
    static Reply sessionExpired(bool isEn);

    QByteArray envelope() const;
};

// Error codes the app acts on, and the ones the sample service gives.
inline constexpr int kCodeOk = 0;
inline constexpr int kCodeBadParameter = 1001;
inline constexpr int kCodeUnknownPath = 1004;
inline constexpr int kCodeSignedOutElsewhere = 1200;
inline constexpr int kCodeSessionExpired = 10000;
inline constexpr int kCodeUnknownAccount = 20001;
inline constexpr int kCodeWrongPassword = 20002;
inline constexpr int kCodeUnsupportedLogin = 20003;
inline constexpr int kCodeWrongCaptcha = 20004;
inline constexpr int kCodeWrongSmsCode = 20005;
inline constexpr int kCodeAccountExists = 20006;

} // namespace sample
