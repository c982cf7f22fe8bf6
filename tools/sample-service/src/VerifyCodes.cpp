/*
 * Issues captchas and SMS codes that live for ten minutes and compares what a user typed with
 * them. Lookups treat an expired entry as absent, and plain checks leave a live one in place until
 * a drop or take uses it up. Captchas are keyed by a random id, SMS codes by type, calling code
 * and number together.
 */
#include "VerifyCodes.h"

#include "CaptchaPicture.h"

#include <QRandomGenerator>
#include <QUuid>

namespace sample {

namespace {
constexpr qint64 kCaptchaLifetimeSeconds = 10 * 60;
constexpr qint64 kSmsLifetimeSeconds = 10 * 60;
} // namespace

const VerifyCodes::Captcha &VerifyCodes::issueCaptcha(const QString &phone) {
    // Expired captchas leave when a new one is issued, so the table stays small.
    const QDateTime now = QDateTime::currentDateTime();
    for (auto it = m_captchas.begin(); it != m_captchas.end();) {
        if (it->expires < now)
            it = m_captchas.erase(it);
        else
            ++it;
    }
    Captcha captcha;
    captcha.rand = QUuid::createUuid().toString(QUuid::Id128);
    captcha.answer = CaptchaPicture::randomAnswer();
    captcha.phone = phone;
    captcha.png = CaptchaPicture::png(captcha.answer);
    captcha.expires = now.addSecs(kCaptchaLifetimeSeconds);
    // An empty number marks the login screen. The flag outlives the captcha itself and is cleared
    // only by loginCaptchaAnswered.
    if (phone.isEmpty())
        m_loginCaptchaRequired = true;
    // The reference points into the hash, so copy what you need before another captcha is issued
    // or removed.
    return *m_captchas.insert(captcha.rand, captcha);
}

std::optional<VerifyCodes::Captcha> VerifyCodes::captcha(const QString &rand) const {
    const auto it = m_captchas.constFind(rand);
    if (rand.isEmpty() || it == m_captchas.constEnd() || it->expires < QDateTime::currentDateTime())
        return std::nullopt;
    return *it;
}

bool VerifyCodes::checkCaptcha(const QString &rand, const QString &typed) const {
    const std::optional<Captcha> live = captcha(rand);
    return live && !typed.isEmpty() && live->answer.compare(typed, Qt::CaseInsensitive) == 0;
}

void VerifyCodes::dropCaptcha(const QString &rand) {
    m_captchas.remove(rand);
}

// The check must come before the removal, which happens whatever the result; a second try with the
// same rand fails.
bool VerifyCodes::takeCaptcha(const QString &rand, const QString &typed) {
    const bool answered = checkCaptcha(rand, typed);
    m_captchas.remove(rand);
    return answered;
}

QString VerifyCodes::smsKey(const QString &type, const QString &phoneCode, const QString &phone) {
    // Gives for example "register|86|555". findSmsCode relies on this order, with the type first
    // and the number last.
    return type + u'|' + phoneCode + u'|' + phone;
}

QString VerifyCodes::issueSmsCode(const QString &type, const QString &phoneCode,
                                  const QString &phone) {
    // Draws 0 to 999999 and pads with zeros to six digits, so 42 becomes "000042".
    const QString code =
        QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QChar(u'0'));
    m_smsCodes.insert(smsKey(type, phoneCode, phone),
                      SmsCode{code, QDateTime::currentDateTime().addSecs(kSmsLifetimeSeconds)});
    return code;
}

std::optional<QString> VerifyCodes::smsCode(const QString &type, const QString &phoneCode,
                                            const QString &phone) const {
    const auto it = m_smsCodes.constFind(smsKey(type, phoneCode, phone));
    if (it == m_smsCodes.constEnd() || it->expires < QDateTime::currentDateTime())
        return std::nullopt;
    return it->code;
}

bool VerifyCodes::checkSmsCode(const QString &type, const QString &phoneCode, const QString &phone,
                               const QString &code) const {
    const std::optional<QString> live = smsCode(type, phoneCode, phone);
    return live && !code.isEmpty() && *live == code;
}

std::optional<QString> VerifyCodes::findSmsCode(const QString &type, const QString &phone,
                                                const QString &code) const {
    if (code.isEmpty() || phone.isEmpty())
        return std::nullopt;
    const QString prefix = type + u'|';
    const QString suffix = u'|' + phone;
    for (auto it = m_smsCodes.cbegin(); it != m_smsCodes.cend(); ++it) {
        const QString &key = it.key();
        if (!key.startsWith(prefix) || !key.endsWith(suffix) || it->code != code ||
            it->expires < QDateTime::currentDateTime())
            continue;
        // Cuts the calling code out of the key: "register|86|555" has 15 characters, the prefix
        // takes 9 and the suffix 4, which leaves the 2 of "86". An empty calling code is still a
        // match, so callers must test the optional, not the text.
        return key.mid(prefix.size(), key.size() - prefix.size() - suffix.size());
    }
    return std::nullopt;
}

void VerifyCodes::dropSmsCode(const QString &type, const QString &phoneCode, const QString &phone) {
    m_smsCodes.remove(smsKey(type, phoneCode, phone));
}

} // namespace sample
