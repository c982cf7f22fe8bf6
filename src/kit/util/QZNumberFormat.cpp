/*
 * Spells a string of decimal digits in Chinese numerals. Both public calls share convert() and
 * differ only in the table they pass. It walks the digits from the left, pairs each with the unit
 * of its place, folds runs of zeros, and then trims the end.
 */
#include "kit/util/QZNumberFormat.h"

#include <QStringList>

namespace {

constexpr int kMaxDigits = 13;

struct Numerals {
    const char16_t *digits[10]; // by digit value
    const char16_t *units[kMaxDigits];
    const char16_t *leadingTen; // "一十" / "壹拾", written "十" / "拾"
    const char16_t *ten;
};

const Numerals kOrdinary{
    {u"零", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九"},
    {u"个", u"十", u"百", u"千", u"万", u"十", u"百", u"千", u"亿", u"十", u"百", u"千", u"兆"},
    u"一十",
    u"十"};
const Numerals kCapital{
    {u"零", u"壹", u"貳", u"叁", u"肆", u"伍", u"陆", u"柒", u"捌", u"玖"},
    {u"个", u"拾", u"佰", u"仟", u"万", u"拾", u"佰", u"仟", u"亿", u"拾", u"佰", u"仟", u"兆"},
    u"壹拾",
    u"拾"};

QString convert(const QVariant &number, const Numerals &table) {
    const QString text = number.toString();
    const qsizetype n = text.size();
    if (n == 0 || n > kMaxDigits)
        return {};
    const QString zero = QString::fromUtf16(table.digits[0]);
    QStringList parts;
    for (qsizetype i = 0; i < n; ++i) {
        // isDigit() also accepts digits of other scripts; the upper bound leaves only '0' to '9',
        // so the subtraction below stays within the table.
        if (!text.at(i).isDigit() || text.at(i).unicode() > u'9')
            return {};
        const QString digit = QString::fromUtf16(table.digits[text.at(i).unicode() - u'0']);
        // The place counts from the right: in "305" the 3 has two digits after it and takes
        // units[2], "百".
        const QString unit = QString::fromUtf16(table.units[n - 1 - i]);
        if (digit != zero) {
            parts.append(digit + unit);
            continue;
        }
        QString candidate = zero;
        if (unit == u"万" || unit == u"亿") {
            // The unit replaces a zero just before it: "1000000" becomes "一百万", not "一百零万".
            if (!parts.isEmpty() && parts.last() == zero)
                parts.removeLast();
            // A group of four zeros after 亿 writes no 万 ("二亿", not "二亿万").
            const bool emptyGroup =
                unit == u"万" && !parts.isEmpty() && parts.last().endsWith(u"亿");
            candidate = emptyGroup ? zero : unit;
        }
        // A run of zeros leaves a single "零".
        if (parts.isEmpty() || parts.last() != candidate)
            parts.append(candidate);
    }
    QString joined = parts.join(QString());
    // The last character is "个" or a trailing "零", neither of which is written: "10500" arrives as
    // "一万零五百零" and leaves as "一万零五百".
    joined.chop(1);
    return joined.replace(QString::fromUtf16(table.leadingTen), QString::fromUtf16(table.ten));
}

} // namespace

QString QZNumberFormat::changeLowercaseChineseWithNumber(const QVariant &number) {
    return convert(number, kOrdinary);
}

QString QZNumberFormat::changeCapitalChineseWithNumber(const QVariant &number) {
    return convert(number, kCapital);
}
