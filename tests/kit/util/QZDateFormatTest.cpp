/*
 * Checks the conversion between dates and text, and the day, weekday and comparison helpers built
 * around it. Most cases depend on the process time zone, so the fixture sets TZ to Shanghai, eight
 * hours ahead of UTC, before the test body runs and its base class puts the old value back.
 * Expected instants are written in UTC, which makes the zone shift visible in the numbers. The
 * pattern translation, comparison and current-time tests use plain TEST, as they need no fixed
 * zone.
 */
#include "kit/util/QZDateFormat.h"

#include <QTimeZone>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Puts the process in a time zone for the test and restores the previous one after.
class ZoneTest : public ::testing::Test {
protected:
    // Restoring happens in the destructor, so it also runs when an assertion ends the test early.
    // An unset TZ and an empty one are different settings, so an unset variable is removed again
    // and not written back as empty text.
    ~ZoneTest() override {
        if (m_hadZone)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    // Changing the variable alone is not enough: tzset() makes the C library read TZ again. A test
    // may call this repeatedly to move between zones, since only the value found at construction
    // is restored.
    void useZone(const char *zone) {
        qputenv("TZ", zone);
        tzset();
    }
    static QDateTime utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
    }

private:
    // Read while the fixture is constructed, which is before SetUp() changes the zone.
    QByteArray m_previous = qgetenv("TZ");
    // Needed beside m_previous, because qgetenv() gives an empty array both for an unset variable
    // and for an empty one.
    bool m_hadZone = qEnvironmentVariableIsSet("TZ");
};

class QZDateFormatTest : public ZoneTest {
protected:
    void SetUp() override { useZone("Asia/Shanghai"); }
};

} // namespace

TEST(DateFormatterTest, TranslatesTr35PatternsToQtFormats) {
    // The letters differ between the two notations: EEE becomes ddd, a lone y becomes yyyy, a
    // becomes AP and SSS becomes zzz. Text that is no field has to come out quoted, or Qt could
    // read its letters as fields. Neighbouring literal pieces join in one quoted run, so 'at' and
    // the space after it become 'at '.
    const struct {
        QString tr35;
        QString qt;
    } cases[] = {
        {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss")},
        {QStringLiteral("MM.dd"), QStringLiteral("MM.dd")},
        {QStringLiteral("yy/M/d H:m:s"), QStringLiteral("yy/M/d H:m:s")},
        {QStringLiteral("EEE, d MMM y"), QStringLiteral("ddd, d MMM yyyy")},
        {QStringLiteral("EEEE MMMM"), QStringLiteral("dddd MMMM")},
        {QStringLiteral("h:mm a"), QStringLiteral("h:mm AP")},
        {QStringLiteral("HH:mm:ss.SSS Z"), QStringLiteral("HH:mm:ss.zzz t")},
        {QStringLiteral(u"yyyy年MM月"), QStringLiteral(u"yyyy'年'MM'月'")},
        {QStringLiteral("'at' HH 'o''clock'"), QStringLiteral("'at 'HH' o''clock'")},
        {QStringLiteral("''HH"), QStringLiteral("''HH")},
        {QStringLiteral("D-HH"), QStringLiteral("'D-'HH")}, // unknown fields stay literal
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tr35.toStdString());
        EXPECT_EQ(DateFormatter::toQtFormat(c.tr35), c.qt);
    }
}

TEST_F(QZDateFormatTest, WritesAndReadsDatesInTheDeviceTimeZone) {
    // In Shanghai this is 10:00:07 on the same day.
    const QDateTime date = utc(2024, 3, 15, 2, 0, 7);
    // The null pattern in the first case falls back on the full date and time form.
    const struct {
        QString pattern;
        QString expected;
    } cases[] = {
        {QString(), QStringLiteral("2024-03-15 10:00:07")},
        {QStringLiteral("yyyy-MM-dd"), QStringLiteral("2024-03-15")},
        {QStringLiteral("MM.dd"), QStringLiteral("03.15")},
        {QStringLiteral(u"yyyy年M月d日 EEE"), QStringLiteral(u"2024年3月15日 Fri")},
        {QStringLiteral("'at' H 'o''clock'"), QStringLiteral("at 10 o'clock")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        EXPECT_EQ(QZDateFormat::stringFormatFromDate(date, c.pattern), c.expected);
    }
    EXPECT_EQ(QZDateFormat::dateFormatFromString(QStringLiteral("2024-03-15 10:00:07")), date);
    // Without a time in the pattern the result is local midnight: 15 March 00:00 in Shanghai is 14
    // March 16:00 UTC.
    EXPECT_EQ(QZDateFormat::dateFormatFromString(QStringLiteral("2024-03-15"),
                                                 QStringLiteral("yyyy-MM-dd")),
              utc(2024, 3, 14, 16));
    EXPECT_TRUE(QZDateFormat::stringFormatFromDate(QDateTime()).isNull());
}

TEST_F(QZDateFormatTest, TextsThatDoNotFitTheirPatternGiveNoDate) {
    // The third text is a good date but lacks the time the default pattern asks for, and the
    // fourth has a month 13.
    const QString texts[] = {QString(), QStringLiteral(""), QStringLiteral("2024-03-15"),
                             QStringLiteral("2024-13-01 10:00:00"),
                             QStringLiteral("15/03/2024 10:00:00")};
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(QZDateFormat::dateFormatFromString(text).isValid());
        // Filled with non-zero values first, so that the zero sum below shows the fields were
        // cleared and not merely left alone.
        AbsTime time{1, 2, 3, 4, 5, 6};
        QZDateFormat::absTimeFormatFromString(text, &time);
        EXPECT_EQ(time.year + time.month + time.day + time.hour + time.minute + time.second, 0);
    }
}

TEST_F(QZDateFormatTest, AbsTimeHoldsTheLocalFields) {
    AbsTime time;
    QZDateFormat::absTimeFormatFromString(QStringLiteral("2024-03-05 07:08:09"), &time);
    EXPECT_EQ(time.year, 2024);
    EXPECT_EQ(time.month, 3);
    EXPECT_EQ(time.day, 5);
    EXPECT_EQ(time.hour, 7);
    EXPECT_EQ(time.minute, 8);
    EXPECT_EQ(time.second, 9);
    // 23:30 UTC plus eight hours is 07:30 on the next day, which moves the year as well as the
    // hour.
    QZDateFormat::absTimeFormatFromDate(utc(2023, 12, 31, 23, 30), &time);
    EXPECT_EQ(time.year, 2024); // already 1 January in Shanghai
    EXPECT_EQ(time.hour, 7);
}

TEST_F(QZDateFormatTest, IntervalWithAPatternDropsWhatThePatternCannotHold) {
    // A quarter is exact in binary, so the expected 250 milliseconds need no tolerance.
    const double seconds = 1710468007.25; // 2024-03-15 10:00:07.25 in Shanghai
    EXPECT_EQ(QZDateFormat::dateWithTimeIntervalSince1970(seconds).toMSecsSinceEpoch(),
              1710468007250);
    // The instant goes through the pattern and back: a date-only pattern loses the time and leaves
    // local midnight, while the default pattern below loses just the fraction.
    EXPECT_EQ(QZDateFormat::dateWithTimeIntervalSince1970(seconds, QStringLiteral("yyyy-MM-dd")),
              utc(2024, 3, 14, 16));
    EXPECT_EQ(QZDateFormat::dateWithTimeIntervalSince1970(seconds, QZDateFormat::defaultPattern()),
              utc(2024, 3, 15, 2, 0, 7));
}

TEST_F(QZDateFormatTest, StartOfDayIsLocalMidnight) {
    // The second case is already midnight and must stay put. In São Paulo, three hours behind UTC,
    // 02:00 UTC is still 23:00 on 14 March, so the day starts at 03:00 UTC on the 14th.
    const struct {
        const char *zone;
        QDateTime date;
        QDateTime start;
    } cases[] = {
        {"Asia/Shanghai", utc(2024, 3, 15, 2), utc(2024, 3, 14, 16)},
        {"Asia/Shanghai", utc(2024, 3, 14, 16), utc(2024, 3, 14, 16)},
        {"America/Sao_Paulo", utc(2024, 3, 15, 2), utc(2024, 3, 14, 3)},
        {"UTC", utc(2024, 3, 15, 23, 59, 59), utc(2024, 3, 15, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.zone);
        useZone(c.zone);
        EXPECT_EQ(QZDateFormat::extractDateTimeInterval(c.date),
                  double(c.start.toSecsSinceEpoch()));
        EXPECT_EQ(QZDateFormat::extractDate(c.date), c.start);
    }
}

TEST_F(QZDateFormatTest, WeekdayIsTakenInShanghaiWhateverTheDeviceZone) {
    // 17 March 2024 is a Sunday.
    const QString expected[] = {QStringLiteral(u"周日"), QStringLiteral(u"周一"),
                                QStringLiteral(u"周二"), QStringLiteral(u"周三"),
                                QStringLiteral(u"周四"), QStringLiteral(u"周五"),
                                QStringLiteral(u"周六")};
    // 04:00 UTC is noon in Shanghai, far from either end of the day, so i steps cleanly from
    // Sunday the 17th to Saturday the 23rd.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(QZDateFormat::weekdayStringFromDate(utc(2024, 3, 17 + i, 4)), expected[i]);

    useZone("America/Los_Angeles");
    // The same instant is Monday 11:00 in Shanghai, so the two zones disagree about the weekday
    // and the result shows which one was used.
    const QDateTime sundayEvening = utc(2024, 3, 18, 3); // Sunday 20:00 in Los Angeles
    EXPECT_EQ(sundayEvening.toLocalTime().date().dayOfWeek(), Qt::Sunday);
    EXPECT_EQ(QZDateFormat::weekdayStringFromDate(sundayEvening), QStringLiteral(u"周一"));
}

TEST_F(QZDateFormatTest, DateConversionWritesMonthDayAndWeekday) {
    EXPECT_EQ(QZDateFormat::dateConversion(QStringLiteral("2024-03-15 10:00:00")),
              QStringLiteral(u"03.15 周五"));
    EXPECT_TRUE(QZDateFormat::dateConversion(QStringLiteral("not a date")).isNull());
}

TEST(QZDateFormatCompareTest, EarlierFirstIsOne) {
    const QDateTime earlier = QDateTime::fromSecsSinceEpoch(1000, QTimeZone::utc());
    const QDateTime later = earlier.addSecs(1);
    // The sign is the reverse of a usual three-way comparison: 1 means the first date is the
    // earlier one.
    EXPECT_EQ(QZDateFormat::compareDate(earlier, later), 1);
    EXPECT_EQ(QZDateFormat::compareDate(later, earlier), -1);
    // The second date is the same instant shown at an offset of one hour, so instants are compared
    // and not clock readings.
    EXPECT_EQ(QZDateFormat::compareDate(earlier, earlier.toTimeZone(QTimeZone(3600))), 0);
}

TEST(QZDateFormatNowTest, CurrentTimeIsNowInWholeSeconds) {
    // Cutting off the milliseconds can put the result up to 999 ms before the clock, so the lower
    // bound lies a second back.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime now = QZDateFormat::obtainCurrentTime();
    ASSERT_TRUE(now.isValid());
    EXPECT_EQ(now.toMSecsSinceEpoch() % 1000, 0);
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentDateTime());
}
