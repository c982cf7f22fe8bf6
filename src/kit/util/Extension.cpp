/*
 * Trims and percent-encodes texts and looks for emoji in them. The emoji search splits the text
 * into grapheme clusters and tests them one by one, stopping at the first match. The two encoders
 * differ in both the bytes they escape and the characters they leave alone.
 */
#include "kit/util/Extension.h"

#include <QStringEncoder>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <cctype>
#include <cstring>

namespace {

// Left as they are by convertToGBK besides letters and digits.
constexpr char kAddressCharacters[] = "!#$&'()*+,-./:;=?@_~%";

// Expects a non-empty cluster, as it reads the first unit unchecked. A surrogate pair is judged by
// its code point, so U+1F600 counts; another cluster of several units is judged by its second
// unit, so "e" with a combining accent does not.
bool isEmojiSequence(QStringView sequence) {
    const char16_t c1 = sequence.at(0).unicode();
    const qsizetype length = sequence.size();
    if (QChar::isHighSurrogate(c1)) {
        if (length < 2)
            return false;
        const char32_t code = QChar::surrogateToUcs4(c1, sequence.at(1).unicode());
        return code >= 0x1D000 && code <= 0x1F77F;
    }
    if (length >= 2)
        return sequence.at(1).unicode() == 0x20E3;
    if (c1 >= 0x2100 && c1 <= 0x27FF)
        return c1 != 0x263B;
    if ((c1 >= 0x2B05 && c1 <= 0x2B07) || (c1 >= 0x2934 && c1 <= 0x2935) ||
        (c1 >= 0x3297 && c1 <= 0x3299))
        return true;
    switch (c1) {
    case 0x00A9:
    case 0x00AE:
    case 0x231A:
    case 0x2B1B:
    case 0x2B1C:
    case 0x2B50:
    case 0x2B55:
    case 0x3030:
    case 0x303D:
        return true;
    default:
        return false;
    }
}

} // namespace

QString Extension::trimming(const QString &text) {
    return text.trimmed();
}

QString Extension::urlEncode(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Extension::convertToGBK(const QString &text) {
    QStringEncoder encoder("GB18030");
    const QByteArray bytes = encoder.encode(text);
    // Text that cannot be encoded gives a null string, not a partly converted address.
    if (encoder.hasError())
        return {};
    QString escaped;
    for (const char byte : bytes) {
        const uchar c = uchar(byte);
        // Zero is excluded first because strchr() also matches the terminating null. As "%" is
        // kept, an existing "%20" is not escaped again; "中" has the bytes D6 D0 and becomes
        // "%D6%D0".
        if (c != 0 && c < 0x80 && (std::isalnum(c) || std::strchr(kAddressCharacters, c)))
            escaped += QLatin1Char(char(c));
        else
            escaped += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return escaped;
}

bool Extension::isContainEmoji(const QString &text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // With no further boundary the finder returns -1; taking the rest of the text keeps the
        // loop moving forward.
        if (end <= start)
            end = text.size();
        if (isEmojiSequence(QStringView(text).mid(start, end - start)))
            return true;
        start = end;
    }
    return false;
}
