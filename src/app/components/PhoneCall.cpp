/*
 * Reduces a number to its dial characters, asks the user with that text, and opens a "tel:"
 * address if the call button is chosen.
 */
#include "app/components/PhoneCall.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/AlertExtension.h"
#include "platform/services/UrlOpener.h"

namespace {

// Buttons in order: cancel, call.
constexpr int kCallButton = 1;

} // namespace

QString PhoneCall::dialString(const QString &number) {
    QString dial;
    for (const QChar c : number) {
        // Compares with ASCII digits, as QChar::isDigit would also accept digits of other scripts.
        const bool digit = c >= u'0' && c <= u'9';
        // A '+' counts just before the first kept character: "(+86) 10-12" becomes "+861012".
        if (digit || c == u'*' || c == u'#' || (c == u'+' && dial.isEmpty()))
            dial += c;
    }
    return dial;
}

QUrl PhoneCall::telUrl(const QString &number) {
    const QString dial = dialString(number);
    if (dial.isEmpty())
        return {};
    // '#' has to be encoded, or it would start a URL fragment: "*21#" becomes "tel:*21%23".
    return QUrl(QStringLiteral("tel:") + QString::fromLatin1(QUrl::toPercentEncoding(dial, "+*")));
}

bool PhoneCall::call(const QString &number, QWidget *) {
    const QUrl url = telUrl(number);
    if (url.isEmpty())
        return false;
    AlertExtension::showWithStyle(
        AlertExtension::Style::Alert, dialString(number), QString(),
        {LocalizedText(QStringLiteral("取消")), LocalizedText(QStringLiteral("呼叫"))}, {1, 0},
        [url](int index, const QString &) {
            if (index == kCallButton)
                platform::UrlOpener::openUrl(url);
        });
    return true;
}
