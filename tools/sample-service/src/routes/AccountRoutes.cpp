#include "SampleService.h"
#include "routes/Routes.h"

#include "CaptchaCheck.h"

#include <QJsonArray>
#include <QJsonObject>

namespace sample {

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The account whose `key` ("phone" or "email") equals the given name, with its user's changes.
std::optional<QJsonObject> findAccount(const AccountEdits &edits, const Call &call,
                                       const QString &key, const QString &name) {
    const Qt::CaseSensitivity sensitivity =
        key == u"email" ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (const QJsonValue &value : call.content->raw(QStringLiteral("accounts")).toArray()) {
        const QJsonObject account = edits.applied(value.toObject());
        const QString stored = account.value(key).toString();
        if (!stored.isEmpty() && stored.compare(name, sensitivity) == 0)
            return account;
    }
    return std::nullopt;
}

Reply login(SampleService &service, const Call &call) {
    const QString scenario = call.field(QStringLiteral("scenario"));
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
    const std::optional<QJsonObject> account = findAccount(service.accountEdits(), call, key, name);
    if (!account)
        return Reply::error(
            kCodeUnknownAccount,
            call.text(QStringLiteral("账号不存在"), QStringLiteral("This account does not exist")));
    if (call.field(QStringLiteral("password")) !=
        service.accountEdits().currentPasswordHash(*account))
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

// The signed-in user's profile: the account's fields in the call's language, without the password.
Reply view(const SampleService &service, const Call &call) {
    for (const QJsonValue &value : call.load(QStringLiteral("accounts")).toArray()) {
        QJsonObject account = service.accountEdits().applied(value.toObject());
        if (account.value(u"uid").toString() != call.user->uid)
            continue;
        account.remove(QStringLiteral("password"));
        account.insert(QStringLiteral("id"), account.value(u"uid"));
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

// Registration of a WeChat identity with a phone number; other scenarios are not taken here.
void registerWechatRoute(SampleService &service) {
    service.addRoute(QStringLiteral("usermember/user-api/register"), [&service](const Call &call) {
        if (call.field(QStringLiteral("scenario")) == u"register_wechat_phone")
            return wechatPhoneRegister(service, call);
        return Reply::error(kCodeBadParameter,
                            call.text(QStringLiteral("不支持的注册方式"),
                                      QStringLiteral("This way of registering is not supported")));
    });
}

} // namespace

void addAccountRoutes(SampleService &service) {
    service.addRoute(
        QStringLiteral("usermember/user-api/view"),
        [&service](const Call &call) { return view(service, call); }, true);
    service.addRoute(QStringLiteral("usermember/user-api/login"),
                     [&service](const Call &call) { return login(service, call); });
    registerWechatRoute(service);
}

} // namespace sample
