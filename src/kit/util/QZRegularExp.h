#pragma once

#include <QString>

// Input validators: each is a whole-text match ("\d" is any Unicode decimal digit). A null text
// matches nothing, so every validator is false for it, even those that accept the empty text.
class QZRegularExp {
public:
    static bool validateIdentityCard(const QString &text);
    static bool validateEmail(const QString &text);
    static bool validateMobile(const QString &text);
    static bool validateTelPhone(const QString &text);
    static bool validateCarNo(const QString &text);
    static bool validateIPAddress(const QString &text);
    static bool validatePort(const QString &text);
    static bool validateLetterOrNumber(const QString &text);
    static bool validateOnlyIsNumber(const QString &text);
    static bool validateOnlyIsLetter(const QString &text);
    // An optional sign, then "0", "0." or 1 to 5 integer digits, with up to floatMax fraction
    // digits after a point; everything after the sign is optional.
    static bool validateNumber(const QString &text, quint64 floatMax);
    static bool validateMoney(const QString &text); // validateNumber(text, 2)
};
