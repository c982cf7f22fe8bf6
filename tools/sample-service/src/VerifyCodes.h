#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

namespace sample {

// The image captchas and SMS codes the service has issued. A captcha's answer never leaves the
// service in a reply; tests read it here.
class VerifyCodes {
public:
    struct Captcha {
        QString rand;
        QString answer;
        QString phone; // the number it was issued for; empty for the login screen's
        QByteArray png;
        QDateTime expires;
    };

    const Captcha &issueCaptcha(const QString &phone);
    std::optional<Captcha> captcha(const QString &rand) const;
    // Whether the typed characters answer the live captcha `rand` (case-insensitive).
    bool checkCaptcha(const QString &rand, const QString &typed) const;
    // A captcha that served its action (an SMS code sent, a feedback stored) is used up.
    void dropCaptcha(const QString &rand);
    // A login gets one answer per captcha: right or wrong, the captcha is used up.
    bool takeCaptcha(const QString &rand, const QString &typed);
    // From the first login-screen captcha (one asked without a number) until a login answers
    // one, a password login without a captcha is refused.
    bool loginCaptchaRequired() const { return m_loginCaptchaRequired; }
    void loginCaptchaAnswered() { m_loginCaptchaRequired = false; }

    // A new six-digit code of `type` for the number; replaces the previous one.
    QString issueSmsCode(const QString &type, const QString &phoneCode, const QString &phone);
    // The live code of `type` for the number, if any (registration, reset and phone change).
    std::optional<QString> smsCode(const QString &type, const QString &phoneCode,
                                   const QString &phone) const;
    bool checkSmsCode(const QString &type, const QString &phoneCode, const QString &phone,
                      const QString &code) const;
    // The calling code under which `code` is the live code of `type` for the number, for
    // requests that carry no calling code (registration, reset).
    std::optional<QString> findSmsCode(const QString &type, const QString &phone,
                                       const QString &code) const;
    // A code that served its action is used up.
    void dropSmsCode(const QString &type, const QString &phoneCode, const QString &phone);

private:
    struct SmsCode {
        QString code;
        QDateTime expires;
    };
    static QString smsKey(const QString &type, const QString &phoneCode, const QString &phone);

    QHash<QString, Captcha> m_captchas;
    QHash<QString, SmsCode> m_smsCodes;
    bool m_loginCaptchaRequired = false;
};

} // namespace sample
