#include "SampleService.h"
#include "routes/Routes.h"

#include "BuildSettings.h"
#include "CaptchaCheck.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace sample {

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QByteArray md5Hex(const QByteArray &bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// The hash the app sends for a password: md5hex(md5hex(password) + ":" + salt).
QString passwordHash(const QString &password) {
    return QString::fromLatin1(md5Hex(md5Hex(password.toUtf8()) + ':' + build::kPasswordSalt));
}

// What this run of the service has changed: accounts registered, passwords reset, profile
// fields updated. The content files stay as written.
struct AccountBook {
    QList<QJsonObject> registered;       // raw, with "password_hash" instead of "password"
    QHash<QString, QString> resetHashes; // uid -> the hash of a reset password
    QHash<QString, QJsonObject> edits;   // uid -> profile fields set by update-data
    int nextUid = 20001;
};

QList<QJsonObject> allAccounts(const Call &call, const AccountBook &book) {
    QList<QJsonObject> accounts;
    for (const QJsonValue &value : call.content->raw(QStringLiteral("accounts")).toArray())
        accounts.append(value.toObject());
    accounts.append(book.registered);
    return accounts;
}

// The account whose `key` ("phone" or "email") equals the given name.
std::optional<QJsonObject> findAccount(const Call &call, const AccountBook &book,
                                       const QString &key, const QString &name) {
    const Qt::CaseSensitivity sensitivity =
        key == u"email" ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (const QJsonObject &account : allAccounts(call, book)) {
        const QString stored = account.value(key).toString();
        if (!stored.isEmpty() && stored.compare(name, sensitivity) == 0)
            return account;
    }
    return std::nullopt;
}

QString storedHash(const AccountBook &book, const QJsonObject &account) {
    const QString uid = account.value(u"uid").toString();
    if (book.resetHashes.contains(uid))
        return book.resetHashes.value(uid);
    if (account.contains(u"password_hash"))
        return account.value(u"password_hash").toString();
    return passwordHash(account.value(u"password").toString());
}

Reply login(SampleService &service, const AccountBook &book, const Call &call) {
    const QString scenario = call.field(QStringLiteral("scenario"));
    QString key;
    if (scenario == u"login_phone")
        key = QStringLiteral("phone");
    else if (scenario == u"login_email")
        key = QStringLiteral("email");
    else
        return Reply::error(kCodeUnsupportedLogin,
                            call.text(QStringLiteral("不支持的登录方式"),
                                      QStringLiteral("This way of signing in is not supported")));
    // A login that carries a captcha must answer it; the silent renewal login carries none.
    if (!call.field(QStringLiteral("tu_code")).isNull() ||
        !call.field(QStringLiteral("rand")).isNull()) {
        if (std::optional<Reply> refusal = captchaRefusal(service.verifyCodes(), call))
            return *refusal;
    }
    const QString name = call.field(key);
    if (name.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入账号"),
                                                         QStringLiteral("Enter your account")));
    const std::optional<QJsonObject> account = findAccount(call, book, key, name);
    if (!account)
        return Reply::error(
            kCodeUnknownAccount,
            call.text(QStringLiteral("账号不存在"), QStringLiteral("This account does not exist")));
    if (call.field(QStringLiteral("password")) != storedHash(book, *account))
        return Reply::error(kCodeWrongPassword,
                            call.text(QStringLiteral("账号或密码错误"),
                                      QStringLiteral("Incorrect account or password")));

    service.verifyCodes().dropCaptcha(call.field(QStringLiteral("rand")));
    const Session session = service.issueToken(account->value(u"uid").toString());
    return Reply::ok(QJsonObject{
        {QStringLiteral("uid"), session.uid},
        {QStringLiteral("token"),
         QJsonObject{{QStringLiteral("token"), session.token},
                     {QStringLiteral("start_time"), session.startTime.toString(kTimeFormat)},
                     {QStringLiteral("end_time"), session.endTime.toString(kTimeFormat)}}},
    });
}

// The signed-in user's profile: the account's fields in the call's language with this run's
// updates, without the password.
Reply view(const AccountBook &book, const Call &call) {
    QList<QJsonObject> accounts;
    for (const QJsonValue &value : call.load(QStringLiteral("accounts")).toArray())
        accounts.append(value.toObject());
    accounts.append(book.registered);
    for (QJsonObject account : std::as_const(accounts)) {
        if (account.value(u"uid").toString() != call.user->uid)
            continue;
        account.remove(QStringLiteral("password"));
        account.remove(QStringLiteral("password_hash"));
        account.insert(QStringLiteral("id"), account.value(u"uid"));
        const QJsonObject edits = book.edits.value(call.user->uid);
        for (auto it = edits.begin(); it != edits.end(); ++it)
            account.insert(it.key(), it.value());
        for (const char *text : {"phone", "email", "nickname", "head_url", "address"}) {
            if (!account.contains(QLatin1String(text)))
                account.insert(QLatin1String(text), QStringLiteral(""));
        }
        return Reply::ok(account);
    }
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
Reply registerAccount(SampleService &service, AccountBook &book, const Call &call) {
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
    const std::optional<QString> phoneCode =
        service.verifyCodes().findSmsCode(QStringLiteral("register"), phone, code);
    if (!phoneCode)
        return wrongSmsCode(call);
    if (findAccount(call, book, QStringLiteral("phone"), phone) ||
        findAccount(call, book, QStringLiteral("email"), email))
        return Reply::error(kCodeAccountExists,
                            call.text(QStringLiteral("该账号已注册"),
                                      QStringLiteral("This account is already registered")));
    service.verifyCodes().dropSmsCode(QStringLiteral("register"), *phoneCode, phone);
    const QString uid = QString::number(book.nextUid++);
    book.registered.append(QJsonObject{{QStringLiteral("uid"), uid},
                                       {QStringLiteral("phone"), phone},
                                       {QStringLiteral("phone_code"), *phoneCode},
                                       {QStringLiteral("email"), email},
                                       {QStringLiteral("password_hash"), hash},
                                       {QStringLiteral("nickname"), QStringLiteral("")},
                                       {QStringLiteral("is_bindphone"), QStringLiteral("1")}});
    return Reply::ok();
}

// A new password hash for the account of a phone number proved by a "reset" SMS code.
Reply resetPassword(SampleService &service, AccountBook &book, const Call &call) {
    const QString phone = call.field(QStringLiteral("phone"));
    const QString hash = call.field(QStringLiteral("password"));
    if (phone.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入手机号码"),
                                                         QStringLiteral("Enter a mobile number")));
    if (hash.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入密码"),
                                                         QStringLiteral("Enter a password")));
    const std::optional<QString> phoneCode = service.verifyCodes().findSmsCode(
        QStringLiteral("reset"), phone, call.field(QStringLiteral("code")));
    if (!phoneCode)
        return wrongSmsCode(call);
    const std::optional<QJsonObject> account =
        findAccount(call, book, QStringLiteral("phone"), phone);
    if (!account)
        return Reply::error(
            kCodeUnknownAccount,
            call.text(QStringLiteral("账号不存在"), QStringLiteral("This account does not exist")));
    service.verifyCodes().dropSmsCode(QStringLiteral("reset"), *phoneCode, phone);
    book.resetHashes.insert(account->value(u"uid").toString(), hash);
    return Reply::ok();
}

// The signed-in user's profile fields that the call carries; numbers are kept only when set.
Reply updateData(AccountBook &book, const Call &call) {
    QJsonObject &edits = book.edits[call.user->uid];
    for (const char *text : {"head_url", "phone", "nickname", "countries", "address"}) {
        const QString value = call.field(QLatin1String(text));
        if (!value.isNull())
            edits.insert(QLatin1String(text), value);
    }
    for (const char *number : {"sex", "wechate"}) {
        const qint64 value = call.number(QLatin1String(number));
        if (value != 0)
            edits.insert(QLatin1String(number), QString::number(value));
    }
    return Reply::ok();
}

} // namespace

void addAccountRoutes(SampleService &service) {
    auto book = std::make_shared<AccountBook>();
    service.addRoute(
        QStringLiteral("usermember/user-api/view"),
        [book](const Call &call) { return view(*book, call); }, true);
    service.addRoute(QStringLiteral("usermember/user-api/login"),
                     [&service, book](const Call &call) { return login(service, *book, call); });
    service.addRoute(
        QStringLiteral("usermember/user-api/register"),
        [&service, book](const Call &call) { return registerAccount(service, *book, call); });
    service.addRoute(
        QStringLiteral("usermember/user-api/reset-password"),
        [&service, book](const Call &call) { return resetPassword(service, *book, call); });
    service.addRoute(
        QStringLiteral("usermember/user-api/update-data"),
        [book](const Call &call) { return updateData(*book, call); }, true);
}

} // namespace sample
