/*
 * Reads an integer off the front of a text by hand, stopping at the first non-digit.
 */
#include "app/content/ContentId.h"

#include <limits>

qint64 ContentId::leadingInteger(const QString &text) {
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < size && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            break;
        const int digit = c - u'0';
        // Tested before multiplying, so the next step cannot overflow: 922337203685477580 still
        // takes a 7, the last digit of kMax, but an 8 clamps.
        if (value > (kMax - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}
