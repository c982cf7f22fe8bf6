/*
 * Tests a password in a fixed order and stops at the first failure: "1234" gets the format message
 * although it is also too short, while "abc" gets the length message.
 */
#include "account/AccountPasswordRule.h"

#include "app/shell/LocalizedText.h"
#include "kit/util/QZRegularExp.h"

QString AccountPasswordRule::failure(const QString &password) {
    if (QZRegularExp::validateOnlyIsNumber(password))
        return LocalizedText(QStringLiteral("密码格式不正确"));
    if (password.size() < kMinLength || password.size() > kMaxLength)
        return LocalizedText(QStringLiteral("密码长度错误"));
    if (QZRegularExp::validateOnlyIsLetter(password))
        return LocalizedText(QStringLiteral("密码格式不正确"));
    // Null, not merely empty, is the sign of success: AccountView tests the answer with isNull.
    return {};
}
