/*
 * Answers sign-in, sign-up, password reset and the signed-in user's profile. Accounts come from
 * the sample content passed through the service's AccountEdits, and sign-up and reset write their
 * changes there. Those two look up the SMS code first, check the account next and use the code up
 * just before the change, so a refused call leaves the code valid. Login works the other way
 * round: a captcha it carries is spent before the name and password are looked at.
 */
#include "SampleService.h"
#include "routes/Routes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace sample {

namespace {

// Session times are sent as local time, with no zone in the text.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The account whose `key` ("phone" or "email") equals the given name, with its user's changes.
std::optional<QJsonObject> findAccount(const AccountEdits &edits, const Call &call,
                                       const QString &key, const QString &name) {
    // E-mail addresses match in any letter case; phone numbers must be identical.
    const Qt::CaseSensitivity sensitivity =
        key == u"email" ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (const QJsonObject &account :
         edits.accounts(call.content->raw(QStringLiteral("accounts")).toArray())) {
        const QString stored = account.value(key).toString();
        // An account without this field reads as an empty string; skipping it keeps an empty name
        // from matching such an account.
        if (!stored.isEmpty() && stored.compare(name, sensitivity) == 0)
            return account;
    }
    return std::nullopt;
}

Reply wrongCaptcha(const Call &call) {
    return Reply::error(kCodeWrongCaptcha,
                        call.text(QStringLiteral("图片验证码错误，请点击图片换一张"),
                                  QStringLiteral("The characters do not match the picture; tap "
                                                 "it for a new one")));
}

// For a captcha that was not live when the login came in: unknown, expired or already used. It
// shares its error code with wrongCaptcha, so only the text tells the two apart.
Reply usedCaptcha(const Call &call) {
    return Reply::error(
        kCodeWrongCaptcha,
        call.text(QStringLiteral("图片验证码已失效，请点击图片换一张"),
                  QStringLiteral("This picture has expired; tap it for a new one")));
}

// The checks run in a fixed order: scenario, captcha, name, account, password. The first failure
// decides the reply, and a token is issued only after all have passed.
Reply login(SampleService &service, const Call &call) {
    const QString scenario = call.field(QStringLiteral("scenario"));
    // WeChat logins leave here, before any of the captcha rules below apply.
    if (scenario == u"login_wechat")
        return wechatLogin(service, call);
    QString key;
    if (scenario == u"login_phone")
        key = QStringLiteral("phone");
    else if (scenario == u"login_email")
        key = QStringLiteral("email");
    else
        return Reply::error(kCodeUnsupportedLogin,
                            call.text(QStringLiteral("不支持的登录方式"),
                                      QStringLiteral("This way of signing in is not supported")));
    // A login that carries a captcha uses it up, answered or not; one without is refused once the
    // login screen was given a captcha, until a login answers one (the silent renewal of a
    // signed-in client carries none).
    const QString rand = call.field(QStringLiteral("rand"));
    // Tests for null, not empty: a blank but non-null field counts as a captcha, and the login
    // then fails because blank text never answers one.
    const bool carriesCaptcha = !call.field(QStringLiteral("tu_code")).isNull() || !rand.isNull();
    if (carriesCaptcha) {
        // Must be read before takeCaptcha, which removes the captcha. Asked afterwards, every
        // wrong answer would be reported as an expired picture.
        const bool known = service.verifyCodes().captcha(rand).has_value();
        if (!service.verifyCodes().takeCaptcha(rand, call.field(QStringLiteral("tu_code"))))
            return known ? wrongCaptcha(call) : usedCaptcha(call);
    } else if (service.verifyCodes().loginCaptchaRequired()) {
        return Reply::error(kCodeWrongCaptcha,
                            call.text(QStringLiteral("请输入图片验证码"),
                                      QStringLiteral("Type the characters in the picture")));
    }
    const QString name = call.field(key);
    if (name.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入账号"),
                                                         QStringLiteral("Enter your account")));
    const std::optional<QJsonObject> account = findAccount(service.accountEdits(), call, key, name);
    if (!account)
        return Reply::error(
            kCodeUnknownAccount,
            call.text(QStringLiteral("账号不存在"), QStringLiteral("This account does not exist")));
    // The field carries the password already hashed, in the same form that sign-up and reset
    // store, so it is compared as it is.
    if (call.field(QStringLiteral("password")) !=
        service.accountEdits().currentPasswordHash(*account))
        return Reply::error(kCodeWrongPassword,
                            call.text(QStringLiteral("账号或密码错误"),
                                      QStringLiteral("Incorrect account or password")));

    // Reached only when the whole login succeeds. A right captcha with a wrong password is used up
    // but leaves the requirement in place, so the next try needs a new picture.
    if (carriesCaptcha)
        service.verifyCodes().loginCaptchaAnswered();
    const Session session = service.issueToken(account->value(u"uid").toString());
    return Reply::ok(QJsonObject{
        {QStringLiteral("uid"), session.uid},
        {QStringLiteral("token"),
         QJsonObject{{QStringLiteral("token"), session.token},
                     {QStringLiteral("start_time"), session.startTime.toString(kTimeFormat)},
                     {QStringLiteral("end_time"), session.endTime.toString(kTimeFormat)}}},
    });
}

// The signed-in user's profile: the account's fields in the call's language, without the password.
Reply view(const SampleService &service, const Call &call) {
    // Each account is a copy, so the edits below shape the reply and leave the stored list alone.
    // Reading call.user needs no check because the route is registered as needing a session.
    for (QJsonObject account :
         service.accountEdits().accounts(call.load(QStringLiteral("accounts")).toArray())) {
        if (account.value(u"uid").toString() != call.user->uid)
            continue;
        account.remove(QStringLiteral("password"));
        account.insert(QStringLiteral("id"), account.value(u"uid"));
        // Missing text fields are filled with empty strings so that the client finds each of them;
        // fields that are present keep their value.
        for (const char *text : {"phone", "email", "nickname", "head_url", "address"}) {
            if (!account.contains(QLatin1String(text)))
                account.insert(QLatin1String(text), QStringLiteral(""));
        }
        return Reply::ok(account);
    }
    // Reached when a live token names a uid that is in no account.
    return Reply::error(
        kCodeUnknownAccount,
        call.text(QStringLiteral("账号不存在"), QStringLiteral("This account does not exist")));
}

Reply wrongSmsCode(const Call &call) {
    return Reply::error(kCodeWrongSmsCode,
                        call.text(QStringLiteral("短信验证码错误或已过期"),
                                  QStringLiteral("The SMS code is wrong or has expired")));
}

// A new account for a phone number proved by a "register" SMS code, with an e-mail address
// and a password hash. Signing in is left to the app.
Reply registerAccount(SampleService &service, const Call &call) {
    if (call.field(QStringLiteral("scenario")) != u"register_phone")
        return Reply::error(kCodeBadParameter,
                            call.text(QStringLiteral("不支持的注册方式"),
                                      QStringLiteral("Unknown kind of sign-up")));
    const QString phone = call.field(QStringLiteral("phone"));
    const QString email = call.field(QStringLiteral("email"));
    const QString hash = call.field(QStringLiteral("password"));
    if (phone.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入手机号码"),
                                                         QStringLiteral("Enter a mobile number")));
    if (email.isEmpty() || hash.isEmpty())
        return Reply::error(kCodeBadParameter,
                            call.text(QStringLiteral("请填写邮箱和密码"),
                                      QStringLiteral("Enter an e-mail address and a password")));
    const QString code = call.field(QStringLiteral("code"));
    // The request has no calling code, so it is recovered from the issued SMS code and stored with
    // the new account below. A blank, wrong or expired code all give nullopt and the same reply.
    const std::optional<QString> phoneCode =
        service.verifyCodes().findSmsCode(QStringLiteral("register"), phone, code);
    if (!phoneCode)
        return wrongSmsCode(call);
    // Both the number and the address must be free. The SMS code has not been dropped yet, so
    // after a refusal over a taken address the user can try another one with the same code until
    // it expires.
    if (findAccount(service.accountEdits(), call, QStringLiteral("phone"), phone) ||
        findAccount(service.accountEdits(), call, QStringLiteral("email"), email))
        return Reply::error(kCodeAccountExists,
                            call.text(QStringLiteral("该账号已注册"),
                                      QStringLiteral("This account is already registered")));
    // Dropped under the calling code found above, since the three parts together form the key;
    // from here on nothing refuses the call.
    service.verifyCodes().dropSmsCode(QStringLiteral("register"), *phoneCode, phone);
    service.accountEdits().addAccount(
        QJsonObject{{QStringLiteral("phone"), phone},
                    {QStringLiteral("phone_code"), *phoneCode},
                    {QStringLiteral("email"), email},
                    {QStringLiteral("nickname"), QStringLiteral("")},
                    {QStringLiteral("is_bindphone"), QStringLiteral("1")}},
        hash);
    // The data is JSON null rather than undefined, and the null message is filled in by answerApi.
    return Reply::ok();
}

// A new password hash for the account of a phone number proved by a "reset" SMS code.
Reply resetPassword(SampleService &service, const Call &call) {
    const QString phone = call.field(QStringLiteral("phone"));
    const QString hash = call.field(QStringLiteral("password"));
    if (phone.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入手机号码"),
                                                         QStringLiteral("Enter a mobile number")));
    if (hash.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入密码"),
                                                         QStringLiteral("Enter a password")));
    // The type is part of the key, so a code sent for "register" does not work here, nor a "reset"
    // code for sign-up.
    const std::optional<QString> phoneCode = service.verifyCodes().findSmsCode(
        QStringLiteral("reset"), phone, call.field(QStringLiteral("code")));
    if (!phoneCode)
        return wrongSmsCode(call);
    const std::optional<QJsonObject> account =
        findAccount(service.accountEdits(), call, QStringLiteral("phone"), phone);
    // A valid code for a number without an account ends here and stays unused.
    if (!account)
        return Reply::error(
            kCodeUnknownAccount,
            call.text(QStringLiteral("账号不存在"), QStringLiteral("This account does not exist")));
    service.verifyCodes().dropSmsCode(QStringLiteral("reset"), *phoneCode, phone);
    service.accountEdits().setPasswordHash(account->value(u"uid").toString(), hash);
    return Reply::ok();
}

// Registration by phone number, or of a WeChat identity with a phone number.
Reply registration(SampleService &service, const Call &call) {
    // Any other scenario goes to registerAccount, which refuses all but "register_phone".
    if (call.field(QStringLiteral("scenario")) == u"register_wechat_phone")
        return wechatPhoneRegister(service, call);
    return registerAccount(service, call);
}

} // namespace

// The handlers capture the service by reference, which holds because the service itself stores
// them. Only the profile view asks for a session; login, sign-up and reset must work for a client
// that has no token yet.
void addAccountRoutes(SampleService &service) {
    service.addRoute(
        QStringLiteral("usermember/user-api/view"),
        [&service](const Call &call) { return view(service, call); }, true);
    service.addRoute(QStringLiteral("usermember/user-api/login"),
                     [&service](const Call &call) { return login(service, call); });
    service.addRoute(QStringLiteral("usermember/user-api/register"),
                     [&service](const Call &call) { return registration(service, call); });
    service.addRoute(QStringLiteral("usermember/user-api/reset-password"),
                     [&service](const Call &call) { return resetPassword(service, call); });
}

} // namespace sample
