/*
 * Reduces a number to its dial characters, wraps them in a tel address and opens that.
 */
#include "app/components/PhoneCall.h"

#include "platform/services/UrlOpener.h"

QString PhoneCall::dialString(const QString &number) {
    return platform::UrlOpener::dialString(number);
}

QUrl PhoneCall::telUrl(const QString &number) {
    const QString dial = dialString(number);
    if (dial.isEmpty())
        return {};
    // '#' has to be encoded, since it would begin a URL fragment: "*100#" becomes "tel:*100%23".
    return QUrl(QStringLiteral("tel:") + QString::fromLatin1(QUrl::toPercentEncoding(dial, "+*")));
}

bool PhoneCall::call(const QString &number, QWidget *) {
    const QUrl url = telUrl(number);
    return !url.isEmpty() && platform::UrlOpener::openUrl(url);
}
