#pragma once

#include "kit/util/AbsTime.h"
#include "kit/util/DateFormatter.h"

#include <QDateTime>
#include <QString>

// Dates written and read with TR35 patterns in the device's time zone. A null pattern means the
// default one; a result of none is a null QString or an invalid QDateTime.
class QZDateFormat {
public:
    static QString defaultPattern(); // "yyyy-MM-dd HH:mm:ss"

    static DateFormatter getDateFormat(const QString &format = {});
    static QString stringFormatFromDate(const QDateTime &date, const QString &format = {});
    static QDateTime dateFormatFromString(const QString &text, const QString &format = {});
    // With a pattern the date is written and read back with it, dropping everything finer.
    static QDateTime dateWithTimeIntervalSince1970(double seconds, const QString &format = {});
    // All fields 0 when the text does not fit the default pattern.
    static void absTimeFormatFromString(const QString &text, AbsTime *absTime);
    static void absTimeFormatFromDate(const QDateTime &date, AbsTime *absTime);
    // Seconds since 1970 of the start of the date's day in the system time zone.
    static double extractDateTimeInterval(const QDateTime &date);
    static QDateTime extractDate(const QDateTime &date);
    // "MM.dd" and the weekday text of a text in the default pattern; null when it does not fit.
    static QString dateConversion(const QString &text);
    // "周日" .. "周六", the weekday of the date's day in Asia/Shanghai.
    static QString weekdayStringFromDate(const QDateTime &date);
    // 1 when date is earlier than other, 0 for the same instant, -1 when later.
    static qint64 compareDate(const QDateTime &date, const QDateTime &other);
    static QDateTime obtainCurrentTime(); // now, truncated to whole seconds
};
