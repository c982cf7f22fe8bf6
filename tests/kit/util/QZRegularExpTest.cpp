/*
 * Runs the text validators over a table of accepted and refused inputs. Each row names a validator
 * by pointer and by text, so a single loop can call them all and still say which one failed. Null
 * texts and the number check, which takes a second argument, do not fit that shape and have their
 * own tests. Many rows sit right at a limit of the pattern, so a change to an expression should
 * show up here.
 */
#include "kit/util/QZRegularExp.h"

#include <gtest/gtest.h>

namespace {

// One row of the table. The pointer type fits validators that take just the text.
struct Case {
    bool (*validator)(const QString &);
    const char *name;
    QString text;
    bool expected;
};

// Expands to two initialisers, the function's address and its name as text, which fill validator
// and name in that order. Reordering those fields in Case would break every row.
#define V(fn) &QZRegularExp::fn, #fn

// Refusing a mobile number with a line break at its end guards against a plain $ anchor, which
// also matches before a final newline. Identity cards have 15 or 18 characters, so the row with 16
// fails. Money allows up to five digits before the point and two after it: -99999.99 passes,
// 123456 and 1.234 do not. Beginnings of an amount such as "-" or "0." pass as well. Empty text is
// accepted by the number, letter and money checks, but not by validateLetterOrNumber.
const Case kCases[] = {
    {V(validateMobile), QStringLiteral("13912345678"), true},
    {V(validateMobile), QStringLiteral("1|912345678"), true}, // the bar stands in the class
    {V(validateMobile), QStringLiteral("12912345678"), false},
    {V(validateMobile), QStringLiteral("1391234567"), false},
    {V(validateMobile), QStringLiteral("139123456789"), false},
    {V(validateMobile), QStringLiteral("13912345678\n"), false},
    {V(validateMobile), QStringLiteral(u"1391234567٨"), true}, // any Unicode decimal digit
    {V(validateEmail), QStringLiteral("visitor.one@fair-city.info"), true},
    {V(validateEmail), QStringLiteral("visitor@fair.museum"), false},
    {V(validateEmail), QStringLiteral("visitor one@fair.com"), false},
    {V(validateEmail), QStringLiteral("x@fair.com trailing"), false},
    {V(validateIdentityCard), QStringLiteral("11010519491231002X"), true},
    {V(validateIdentityCard), QStringLiteral("110105491231002"), true},
    {V(validateIdentityCard), QStringLiteral("1101051949123100"), false},
    {V(validateIdentityCard), QStringLiteral(""), false},
    {V(validateTelPhone), QStringLiteral("010-12345678"), true},
    {V(validateTelPhone), QStringLiteral("07551234567"), true},
    {V(validateTelPhone), QStringLiteral("1234567"), true},
    {V(validateTelPhone), QStringLiteral("123456"), false},
    {V(validateCarNo), QStringLiteral(u"沪A12345"), true},
    {V(validateCarNo), QStringLiteral(u"沪AB123警"), true},
    {V(validateCarNo), QStringLiteral("AA12345"), false},
    {V(validateIPAddress), QStringLiteral("192.168.1.254"), true},
    {V(validateIPAddress), QStringLiteral("0.0.0.0"), false},
    {V(validateIPAddress), QStringLiteral("255.255.255.255"), false},
    {V(validateIPAddress), QStringLiteral("192.168.01.1"), false},
    {V(validateIPAddress), QStringLiteral("192.168.1.256"), false},
    {V(validateIPAddress), QStringLiteral("192.168.1"), false},
    {V(validatePort), QStringLiteral("8080"), true},
    {V(validatePort), QStringLiteral("1-65535"), true},
    {V(validatePort), QStringLiteral("65536"), false},
    {V(validatePort), QStringLiteral("0"), false},
    {V(validatePort), QStringLiteral("64999"), false}, // only the listed digit patterns after 6
    {V(validateLetterOrNumber), QStringLiteral("abc123"), true},
    {V(validateLetterOrNumber), QStringLiteral(""), false},
    {V(validateLetterOrNumber), QStringLiteral("abc-123"), false},
    {V(validateOnlyIsNumber), QStringLiteral(""), true},
    {V(validateOnlyIsNumber), QStringLiteral("123456"), true},
    {V(validateOnlyIsNumber), QStringLiteral("12345a"), false},
    {V(validateOnlyIsLetter), QStringLiteral(""), true},
    {V(validateOnlyIsLetter), QStringLiteral("abcDEF"), true},
    {V(validateOnlyIsLetter), QStringLiteral("abc1"), false},
    {V(validateMoney), QStringLiteral(""), true},
    {V(validateMoney), QStringLiteral("-"), true},
    {V(validateMoney), QStringLiteral("+"), true},
    {V(validateMoney), QStringLiteral("0."), true},
    {V(validateMoney), QStringLiteral("0.25"), true},
    {V(validateMoney), QStringLiteral("12345."), true},
    {V(validateMoney), QStringLiteral("-99999.99"), true},
    {V(validateMoney), QStringLiteral("123456"), false},
    {V(validateMoney), QStringLiteral("01"), false},
    {V(validateMoney), QStringLiteral("1.234"), false},
    {V(validateMoney), QStringLiteral("1.2.3"), false},
};

#undef V

} // namespace

TEST(QZRegularExpTest, ValidatorsMatchTheWholeText) {
    for (const Case &c : kCases) {
        // Several validators share the same texts, so the trace gives both the name and the text
        // of the failing row.
        SCOPED_TRACE(std::string(c.name) + " \"" + c.text.toStdString() + "\"");
        EXPECT_EQ(c.validator(c.text), c.expected);
    }
}

TEST(QZRegularExpTest, ANullTextMatchesNothing) {
    // Null is kept apart from empty: validateOnlyIsNumber, validateOnlyIsLetter and validateMoney
    // accept "" in the table above but must refuse a null text here.
    bool (*const validators[])(const QString &) = {
        &QZRegularExp::validateIdentityCard, &QZRegularExp::validateEmail,
        &QZRegularExp::validateMobile,       &QZRegularExp::validateTelPhone,
        &QZRegularExp::validateCarNo,        &QZRegularExp::validateIPAddress,
        &QZRegularExp::validatePort,         &QZRegularExp::validateLetterOrNumber,
        &QZRegularExp::validateOnlyIsNumber, &QZRegularExp::validateOnlyIsLetter,
        &QZRegularExp::validateMoney,
    };
    for (auto validator : validators)
        EXPECT_FALSE(validator(QString()));
    EXPECT_FALSE(QZRegularExp::validateNumber(QString(), 2));
}

TEST(QZRegularExpTest, NumberAllowsTheGivenFractionDigits) {
    // floatMax limits the digits after the point and not the point itself, so "1." passes with 0
    // while "1.5" does not. The largest quint64 stands for no practical limit; a PCRE repeat count
    // ends at 65535, so such a value cannot go into a pattern unchanged.
    const struct {
        QString text;
        quint64 floatMax;
        bool expected;
    } cases[] = {
        {QStringLiteral("1.234"), 3, true},
        {QStringLiteral("1.2345"), 3, false},
        {QStringLiteral("1."), 0, true},
        {QStringLiteral("1.5"), 0, false},
        {QStringLiteral("0.123456789"), std::numeric_limits<quint64>::max(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " max " + std::to_string(c.floatMax));
        EXPECT_EQ(QZRegularExp::validateNumber(c.text, c.floatMax), c.expected);
    }
}
