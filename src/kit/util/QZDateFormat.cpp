/*
 * Converts between dates, texts, epoch seconds and calendar fields, mostly by way of
 * DateFormatter. Several functions format a date and parse it back, which cuts it down to what the
 * pattern can express. Invalid dates pass through as null texts, zero fields, NaN or invalid
 * dates, so callers can chain the calls and check at the end.
 */
#include "kit/util/QZDateFormat.h"

#include <QTimeZone>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// Leading decimal digits after optional blanks and a sign; 0 when there are none.
qint32 leadingInteger(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text.at(i).isDigit(); ++i) {
        value = value * 10 + text.at(i).digitValue();
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is;
        // results beyond 32 bits stick at the limit for their sign.
        if (value > std::numeric_limits<qint32>::max())
            return negative ? std::numeric_limits<qint32>::min()
                            : std::numeric_limits<qint32>::max();
    }
    return qint32(negative ? -value : value);
}

QTimeZone shanghai() {
    const QTimeZone zone(QByteArrayLiteral("Asia/Shanghai"));
    // China has kept UTC+8 without daylight saving since 1991.
    return zone.isValid() ? zone : QTimeZone(8 * 3600);
}

QDateTime fromSeconds(double seconds) {
    if (!std::isfinite(seconds))
        return {};
    // Rounded to the nearest millisecond, not cut off: 1.0006 seconds becomes 1001 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)));
}

} // namespace

QString QZDateFormat::defaultPattern() {
    return QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

DateFormatter QZDateFormat::getDateFormat(const QString &format) {
    // Only a null format selects the default; an empty but non-null one is used as given.
    return DateFormatter(format.isNull() ? defaultPattern() : format);
}

QString QZDateFormat::stringFormatFromDate(const QDateTime &date, const QString &format) {
    return getDateFormat(format).format(date);
}

QDateTime QZDateFormat::dateFormatFromString(const QString &text, const QString &format) {
    return getDateFormat(format).parse(text);
}

QDateTime QZDateFormat::dateWithTimeIntervalSince1970(double seconds, const QString &format) {
    const QDateTime date = fromSeconds(seconds);
    if (format.isNull())
        return date;
    const DateFormatter formatter = getDateFormat(format);
    // The round trip drops what the format leaves out: with "yyyy-MM-dd" the time of day is lost.
    // Without a format the date keeps its milliseconds.
    return formatter.parse(formatter.format(date));
}

void QZDateFormat::absTimeFormatFromString(const QString &text, AbsTime *absTime) {
    absTimeFormatFromDate(dateFormatFromString(text), absTime);
}

void QZDateFormat::absTimeFormatFromDate(const QDateTime &date, AbsTime *absTime) {
    if (!absTime)
        return;
    // An invalid date writes empty texts, so every field reads 0.
    const auto field = [&date](const char *pattern) {
        // Each field is printed with its own pattern and read back as a number, so "07" gives 7.
        return leadingInteger(stringFormatFromDate(date, QString::fromLatin1(pattern)));
    };
    *absTime =
        AbsTime{field("yyyy"), field("MM"), field("dd"), field("HH"), field("mm"), field("ss")};
}

double QZDateFormat::extractDateTimeInterval(const QDateTime &date) {
    if (!date.isValid())
        return std::nan("");
    const double offset = QTimeZone::systemTimeZone().offsetFromUtc(date);
    const double t = double(date.toMSecsSinceEpoch()) / 1000.0;
    // The offset shifts the time to the local clock before whole days are counted, and is taken
    // off again afterwards. At UTC+8, t = 100000 gives 128800 / 86400, so 1 day, and 86400 - 28800
    // = 57600: local midnight on 2 January 1970.
    const auto days = qint64((t + offset) / double(kSecondsPerDay)); // toward zero
    return double(days * kSecondsPerDay) - offset;
}

QDateTime QZDateFormat::extractDate(const QDateTime &date) {
    // An invalid date arrives here as NaN, which fromSeconds() turns back into an invalid date.
    return fromSeconds(extractDateTimeInterval(date));
}

QString QZDateFormat::dateConversion(const QString &text) {
    const QDateTime date = dateFormatFromString(text);
    if (!date.isValid())
        return {};
    // On a device at UTC+8, "2024-05-06 10:00:00" becomes "05.06 周一".
    return QStringLiteral("%1 %2").arg(stringFormatFromDate(date, QStringLiteral("MM.dd")),
                                       weekdayStringFromDate(date));
}

// The weekday is the one in Shanghai, whatever the device's zone: Sunday 20:00 UTC is already
// Monday there and gives "周一".
QString QZDateFormat::weekdayStringFromDate(const QDateTime &date) {
    if (!date.isValid())
        return {};
    static const QString kWeekdays[] = {
        QStringLiteral(u"周一"), QStringLiteral(u"周二"), QStringLiteral(u"周三"),
        QStringLiteral(u"周四"), QStringLiteral(u"周五"), QStringLiteral(u"周六"),
        QStringLiteral(u"周日"),
    };
    // Qt counts Monday as 1 and Sunday as 7.
    return kWeekdays[date.toTimeZone(shanghai()).date().dayOfWeek() - 1];
}

// The sign is the reverse of the usual comparison: 1 means `date` is the earlier one, so it must
// not be used as an ordinary ascending comparator.
qint64 QZDateFormat::compareDate(const QDateTime &date, const QDateTime &other) {
    if (date < other)
        return 1;
    if (other < date)
        return -1;
    return 0;
}

QDateTime QZDateFormat::obtainCurrentTime() {
    const DateFormatter formatter = getDateFormat();
    // The default pattern ends at seconds, so the round trip removes the milliseconds:
    // 12:00:00.750 becomes 12:00:00.000.
    return formatter.parse(formatter.format(QDateTime::currentDateTime()));
}
