#pragma once

#include <QString>

// Operations on texts.
class Extension {
public:
    static QString trimming(const QString &text); // white space and line breaks at both ends
    // Percent-encoded UTF-8: all but ASCII letters, digits and "-._~", upper-case hex.
    static QString urlEncode(const QString &text);
    // Escaped as a whole web address with the bytes of its GB 18030 encoding: letters, digits and
    // the characters that structure an address stay.
    static QString convertToGBK(const QString &text);
    static bool isContainEmoji(const QString &text);
};
