/*
 * Registers the route that hands out phone verification codes. A request has its kind checked,
 * then its phone, then, unless it is for phone binding, its captcha; only after that is a code
 * issued into the service's verifyCodes(). The code is filed under kind, country code and phone,
 * and a later check has to name the same three.
 */
#include "SampleService.h"
#include "routes/Routes.h"

#include "CaptchaCheck.h"
#include "SampleLog.h"

#include <QSet>

namespace sample {

namespace {

// Kept without the plus sign, which the log line adds. wechatPhoneRegister checks binding codes
// under its own constant of the same value, so the two must stay equal.
const QString kDefaultPhoneCode = QStringLiteral("86");

// Sends no SMS: logs the code it would have sent and keeps it for the checks of registration,
// reset and phone change. Every kind but phone binding asks for the captcha first.
Reply smsCode(SampleService &service, const Call &call) {
    static const QSet<QString> kTypes{QStringLiteral("login"), QStringLiteral("reset"),
                                      QStringLiteral("register"), QStringLiteral("setphone"),
                                      QStringLiteral("bindphone")};
    const QString type = call.field(QStringLiteral("type"));
    if (!kTypes.contains(type))
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("验证码类型错误"),
                                                         QStringLiteral("Unknown kind of code")));
    const QString phone = call.field(QStringLiteral("phone"));
    if (phone.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入手机号码"),
                                                         QStringLiteral("Enter a mobile number")));
    if (type != u"bindphone") {
        // An empty optional means the captcha passed; a filled one is the finished refusal and
        // goes back unchanged.
        if (std::optional<Reply> refusal = captchaRefusal(service.verifyCodes(), call))
            return *refusal;
        service.verifyCodes().dropCaptcha(call.field(QStringLiteral("rand")));
    }
    QString phoneCode = call.field(QStringLiteral("phone_code"));
    if (phoneCode.isEmpty())
        phoneCode = kDefaultPhoneCode;
    const QString code = service.verifyCodes().issueSmsCode(type, phoneCode, phone);
    qCInfo(lcSample).noquote() << "SMS code" << code << "(" + type + ") sent to +" + phoneCode
                               << phone;
    return Reply::ok();
}

} // namespace

void addSmsRoutes(SampleService &service) {
    // The lambda holds the service by reference, so it must not run after the service is gone.
    service.addRoute(QStringLiteral("sms/index/sms-code"),
                     [&service](const Call &call) { return smsCode(service, call); });
}

} // namespace sample
