#pragma once

#include <QVariant>

// A whole number in Chinese numerals, ordinary or financial (capital). Null for a text that is
// not 1 to 13 decimal digits.
class QZNumberFormat {
public:
    static QString changeLowercaseChineseWithNumber(const QVariant &number);
    static QString changeCapitalChineseWithNumber(const QVariant &number);
};
