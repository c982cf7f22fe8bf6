/*
 * Lets the signed-in user change profile fields, phone number and password. Changes are written
 * through service.accountEdits(), and its accounts() combines them with the content's account
 * list, so later reads see them. Each handler first looks up the caller's own account and stops if
 * there is none, then checks the form, and writes only after every check has passed. The handlers
 * use call.user without a test, so the routes must run with a signed-in user.
 */
#include "SampleService.h"
#include "routes/Routes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace sample {

namespace {

// changePhone() checks every SMS code under this phone code; the form has no say in it.
const QString kDefaultPhoneCode = QStringLiteral("86");

// The signed-in user's account record, with the changes made so far.
std::optional<QJsonObject> userAccount(const SampleService &service, const Call &call) {
    for (const QJsonObject &account :
         service.accountEdits().accounts(call.content->raw(QStringLiteral("accounts")).toArray())) {
        if (account.value(u"uid").toString() == call.user->uid)
            return account;
    }
    return std::nullopt;
}

Reply unknownAccount(const Call &call) {
    return Reply::error(
        kCodeUnknownAccount,
        call.text(QStringLiteral("账号不存在"), QStringLiteral("This account does not exist")));
}

// Stores the profile fields the form carries; the phone number changes only with an SMS code.
Reply updateData(SampleService &service, const Call &call) {
    if (!userAccount(service, call))
        return unknownAccount(call);
    // A null value leaves the field as it was, while an empty one that is not null is stored,
    // which lets a user clear an address.
    for (const char *name : {"nickname", "head_url", "address"}) {
        const QString value = call.field(QLatin1String(name));
        if (!value.isNull())
            service.accountEdits().setField(call.user->uid, QLatin1String(name), value);
    }
    return Reply::ok();
}

// The SMS code is checked against the new number, not the current one, and before the search for
// other owners.
Reply changePhone(SampleService &service, const Call &call) {
    if (!userAccount(service, call))
        return unknownAccount(call);
    const QString phone = call.field(QStringLiteral("phone"));
    if (phone.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入手机号码"),
                                                         QStringLiteral("Enter a mobile number")));
    if (!service.verifyCodes().checkSmsCode(QStringLiteral("setphone"), kDefaultPhoneCode, phone,
                                            call.field(QStringLiteral("code"))))
        return Reply::error(kCodeBadParameter,
                            call.text(QStringLiteral("短信验证码错误"),
                                      QStringLiteral("The SMS code is not correct")));
    // The list includes earlier edits, so a number another user has switched to counts as taken.
    // The user's own record is passed over, so sending the present number again succeeds.
    for (const QJsonObject &other :
         service.accountEdits().accounts(call.content->raw(QStringLiteral("accounts")).toArray())) {
        if (other.value(u"phone").toString() == phone &&
            other.value(u"uid").toString() != call.user->uid)
            return Reply::error(kCodeBadParameter,
                                call.text(QStringLiteral("该手机号已被使用"),
                                          QStringLiteral("This number is already in use")));
    }
    service.accountEdits().setField(call.user->uid, QStringLiteral("phone"), phone);
    return Reply::ok();
}

// Both passwords arrive as the app's hashes.
Reply resetPassOld(SampleService &service, const Call &call) {
    // The record itself is needed further down, where the current hash is worked out from it.
    const std::optional<QJsonObject> account = userAccount(service, call);
    if (!account)
        return unknownAccount(call);
    const QString password = call.field(QStringLiteral("password"));
    if (password.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入新密码"),
                                                         QStringLiteral("Enter a new password")));
    // An exact comparison of hashes, so the app must hash the old password the same way as when it
    // was set.
    if (call.field(QStringLiteral("old_pass")) !=
        service.accountEdits().currentPasswordHash(*account))
        return Reply::error(kCodeWrongPassword,
                            call.text(QStringLiteral("原密码错误"),
                                      QStringLiteral("The current password is not correct")));
    // Stored just as it arrived; no hashing is done here.
    service.accountEdits().setPasswordHash(call.user->uid, password);
    return Reply::ok();
}

} // namespace

// The closing `true` goes with handlers that need call.user; dropping it could let them run
// without one.
void addProfileRoutes(SampleService &service) {
    service.addRoute(
        QStringLiteral("usermember/user-api/update-data"),
        [&service](const Call &call) { return updateData(service, call); }, true);
    service.addRoute(
        QStringLiteral("usermember/user-api/change-phone"),
        [&service](const Call &call) { return changePhone(service, call); }, true);
    service.addRoute(
        QStringLiteral("usermember/user-api/reset-pass-old"),
        [&service](const Call &call) { return resetPassOld(service, call); }, true);
}

} // namespace sample
