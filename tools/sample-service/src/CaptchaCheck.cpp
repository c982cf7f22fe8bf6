/*
 * Hands a call's `rand` and `tu_code` to the code store and turns a failed check into an error
 * reply in the call's language.
 */
#include "CaptchaCheck.h"

namespace sample {

std::optional<Reply> captchaRefusal(const VerifyCodes &codes, const Call &call) {
    if (codes.checkCaptcha(call.field(QStringLiteral("rand")),
                           call.field(QStringLiteral("tu_code"))))
        return std::nullopt;
    return Reply::error(kCodeWrongCaptcha,
                        call.text(QStringLiteral("图片验证码错误"),
                                  QStringLiteral("The characters do not match the picture")));
}

} // namespace sample
