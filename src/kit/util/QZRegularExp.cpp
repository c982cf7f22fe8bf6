/*
 * Checks input texts against fixed patterns, plus one pattern built from a digit limit. Each
 * validator gets its expression from wholeText() and runs it through matches(), so anchoring and
 * the treatment of null are decided in one place.
 */
#include "kit/util/QZRegularExp.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The wrapper ties the whole pattern to both ends of the text. kEmail has no anchors of its own,
// and a bare "$" would also match before a final line break.
QRegularExpression wholeText(const QString &pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::UseUnicodePropertiesOption);
}

bool matches(const QRegularExpression &expression, const QString &text) {
    Q_ASSERT(expression.isValid());
    // The engine treats a null text like an empty one, which a pattern such as "^[0-9]*$" accepts,
    // hence the separate test.
    return !text.isNull() && expression.match(text).hasMatch();
}

// The class "[3|4|5|6|7|8|9]" holds the bar as well as the digits.
const QString kMobile = QStringLiteral(u"^1[3|4|5|6|7|8|9]\\d{9}$");
const QString kEmail = QStringLiteral(u"[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}");
// Tests the shape only: 15 or 18 characters, the last of which may be an X.
const QString kIdentityCard = QStringLiteral(u"^(\\d{14}|\\d{17})(\\d|[xX])$");
// The area code and its hyphen are optional: "010-12345678" and "12345678" both match.
const QString kTelPhone = QStringLiteral(u"^(0\\d{2,3}-?)?\\d{7,8}$");
// Seven characters in all, as in "京A12345"; only the last may again be a Chinese character.
const QString kCarNo = QStringLiteral(u"^[一-龥]{1}[a-zA-Z]{1}[a-zA-Z_0-9]{4}[a-zA-Z_0-9_一-龥]$");
const QString kIPAddress = QStringLiteral(u"^((?:(?:25[0-5]|2[0-4]\\d|((1\\d{2})|([1-9]?\\d)))\\.){"
                                          u"3}(?:25[0-5]|2[0-4]\\d|((1\\d{2})|([1-9]?\\d))))$");
// One port, or two joined by a hyphen as in "8000-8080".
const QString kPort = QStringLiteral(u"^([1-9]\\d{0,3}|[1-5]\\d{4}|6[0-5]{2}[0-3][0-5])(-([1-9]\\d{"
                                     u"0,3}|[1-5]\\d{4}|6[0-5]{2}[0-3][0-5]))?$");

} // namespace

bool QZRegularExp::validateIdentityCard(const QString &text) {
    // The static keeps the expression between calls, so the pattern is not compiled anew each
    // time.
    static const QRegularExpression expression = wholeText(kIdentityCard);
    return !text.isEmpty() && matches(expression, text);
}

bool QZRegularExp::validateEmail(const QString &text) {
    static const QRegularExpression expression = wholeText(kEmail);
    return matches(expression, text);
}

bool QZRegularExp::validateMobile(const QString &text) {
    static const QRegularExpression expression = wholeText(kMobile);
    return matches(expression, text);
}

bool QZRegularExp::validateTelPhone(const QString &text) {
    static const QRegularExpression expression = wholeText(kTelPhone);
    return matches(expression, text);
}

bool QZRegularExp::validateCarNo(const QString &text) {
    static const QRegularExpression expression = wholeText(kCarNo);
    return matches(expression, text);
}

bool QZRegularExp::validateIPAddress(const QString &text) {
    static const QRegularExpression expression = wholeText(kIPAddress);
    // Both addresses fit the pattern and have to be excluded by name.
    if (text == QLatin1String("0.0.0.0") || text == QLatin1String("255.255.255.255"))
        return false;
    return matches(expression, text);
}

bool QZRegularExp::validatePort(const QString &text) {
    static const QRegularExpression expression = wholeText(kPort);
    return matches(expression, text);
}

bool QZRegularExp::validateLetterOrNumber(const QString &text) {
    static const QRegularExpression expression = wholeText(QStringLiteral("^[a-zA-Z0-9]+$"));
    return matches(expression, text);
}

bool QZRegularExp::validateOnlyIsNumber(const QString &text) {
    // The star accepts an empty text, unlike the plus in validateLetterOrNumber.
    static const QRegularExpression expression = wholeText(QStringLiteral("^[0-9]*$"));
    return matches(expression, text);
}

bool QZRegularExp::validateOnlyIsLetter(const QString &text) {
    static const QRegularExpression expression = wholeText(QStringLiteral("^[a-zA-Z]*$"));
    return matches(expression, text);
}

bool QZRegularExp::validateNumber(const QString &text, quint64 floatMax) {
    // The regex engine caps a repeat count at 65535; beyond that no text can tell the difference.
    const QString count = QString::number(std::min<quint64>(floatMax, 65535));
    // The limit varies by call, so this expression is not static. arg() fills both %1 markers at
    // once. With a limit of 2, "-0.25", "12." and "12345.6" match, as do "" and "+"; "012", ".5"
    // and "123456" do not.
    const QString pattern =
        QStringLiteral(u"(\\+|\\-)?(([0]|(0[.]\\d{0,%1}))|([1-9]\\d{0,4}(([.]\\d{0,%1})?)))?")
            .arg(count);
    return matches(wholeText(pattern), text);
}

bool QZRegularExp::validateMoney(const QString &text) {
    return validateNumber(text, 2);
}
