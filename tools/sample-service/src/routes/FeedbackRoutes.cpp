/*
 * Takes feedback from a signed-in user. A request passes the text check and then the captcha
 * check; after that its captcha is used up, and the record goes into an in-memory list that lives
 * as long as the route.
 */
#include "SampleService.h"
#include "routes/Routes.h"

#include "CaptchaCheck.h"
#include "SampleLog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace sample {

namespace {

// A signed-in user's feedback behind a captcha; kept in memory and logged.
Reply createFeedback(SampleService &service, QList<QJsonObject> &box, const Call &call) {
    const QString remark = call.field(QStringLiteral("remark"));
    if (remark.trimmed().isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("请输入反馈内容"),
                                                         QStringLiteral("Enter your feedback")));
    // The captcha is tested after the text, so a blank remark is refused without using up the
    // captcha.
    if (std::optional<Reply> refusal = captchaRefusal(service.verifyCodes(), call))
        return *refusal;
    // Dropped once it has passed, so the same `rand` cannot carry a second message.
    service.verifyCodes().dropCaptcha(call.field(QStringLiteral("rand")));
    // The remark is stored as typed, without trimming. `imgs[]` may occur several times in the
    // form; with none the array is empty.
    QJsonObject feedback{{QStringLiteral("uid"), call.user->uid},
                         {QStringLiteral("tel"), call.field(QStringLiteral("tel"))},
                         {QStringLiteral("remark"), remark},
                         {QStringLiteral("imgs"),
                          QJsonArray::fromStringList(call.form.value(QStringLiteral("imgs[]")))}};
    box.append(feedback);
    qCInfo(lcSample) << "feedback" << box.size() << "from user" << call.user->uid;
    return Reply::ok();
}

} // namespace

void addFeedbackRoutes(SampleService &service) {
    auto box = std::make_shared<QList<QJsonObject>>();
    service.addRoute(
        QStringLiteral("feedback/feedback-api/create"),
        [&service, box](const Call &call) { return createFeedback(service, *box, call); }, true);
}

} // namespace sample
