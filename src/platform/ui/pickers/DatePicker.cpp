/*
 * Shows one stored date and time as the rows of a picker wheel and turns a picked row back into a
 * date. No column holds a list: firstValue and lastValue work out its range from m_date and the
 * bounds, and a row is an offset from the first value. A new date or bound is stored, clamped and
 * then reloaded, since a change in one column can alter the range of those after it. Only a picked
 * row emits valueChanged.
 */
#include "platform/ui/pickers/DatePicker.h"

#include <QTimeZone>

namespace ui {
namespace {
// The ends of the year column on a side that has no bound.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
enum DateColumn { kYear, kMonth, kDay };
// These share the numbers 0 and 1 with the date columns, so a component has a meaning only
// together with m_mode.
enum TimeColumn { kHour, kMinute };

bool isChinese(const QLocale &locale) {
    return locale.language() == QLocale::Chinese;
}
} // namespace

DatePicker::DatePicker(QWidget *parent)
    : View(parent)
    , m_picker(new PickerView(this))
    , m_date(QDateTime::currentDateTime()) {
    setObjectName(QStringLiteral("datePicker"));
    m_picker->setDelegate(this);
}

void DatePicker::layoutSubviews() {
    m_picker->setGeometry(rect());
}

void DatePicker::setDatePickerMode(Mode mode) {
    // m_date holds both the day and the time, so switching the mode loses neither.
    m_mode = mode;
    reload(false);
}

void DatePicker::setDate(const QDateTime &date, bool animated) {
    if (!date.isValid())
        return;
    m_date = clamped(date);
    reload(animated);
}

void DatePicker::setMinimumDate(const QDateTime &date) {
    // Stored before the clamp, which reads it; a date now below the bound moves up to it.
    m_min = date;
    m_date = clamped(m_date);
    reload(false);
}

void DatePicker::setMaximumDate(const QDateTime &date) {
    m_max = date;
    m_date = clamped(m_date);
    reload(false);
}

void DatePicker::setLocale(const QLocale &locale) {
    m_locale = locale;
    reload(false);
}

QDateTime DatePicker::clamped(const QDateTime &date) const {
    // Whole moments are compared, even in Date mode: with a minimum of 12 May 10:00, 12 May 08:00
    // becomes 10:00.
    if (m_min.isValid() && date < m_min)
        return m_min;
    if (m_max.isValid() && date > m_max)
        return m_max;
    return date;
}

int DatePicker::valueOf(int component) const {
    const QDate d = m_date.date();
    const QTime t = m_date.time();
    if (m_mode == Mode::Time)
        return component == kHour ? t.hour() : t.minute();
    return component == kYear ? d.year() : component == kMonth ? d.month() : d.day();
}

// A column's range; a bound narrows it only while the columns before it sit on the bound.
int DatePicker::firstValue(int component) const {
    const QDate d = m_date.date();
    const QTime t = m_date.time();
    if (m_mode == Mode::Time) {
        // A bound is a full date, so it limits the time only on its own day; on other days the
        // hours start at 0.
        const bool atMin = m_min.isValid() && m_min.date() == d;
        if (component == kHour)
            return atMin ? m_min.time().hour() : 0;
        return atMin && m_min.time().hour() == t.hour() ? m_min.time().minute() : 0;
    }
    if (component == kYear)
        return m_min.isValid() ? m_min.date().year() : kFirstYear;
    // With a minimum of 12 May 2024, a date in May 2024 has months from 5 and days from 12. In
    // June 2024 months still start at 5, but days start at 1.
    const bool yearAtMin = m_min.isValid() && m_min.date().year() == d.year();
    if (component == kMonth)
        return yearAtMin ? m_min.date().month() : 1;
    return yearAtMin && m_min.date().month() == d.month() ? m_min.date().day() : 1;
}

int DatePicker::lastValue(int component) const {
    const QDate d = m_date.date();
    const QTime t = m_date.time();
    if (m_mode == Mode::Time) {
        const bool atMax = m_max.isValid() && m_max.date() == d;
        if (component == kHour)
            return atMax ? m_max.time().hour() : 23;
        return atMax && m_max.time().hour() == t.hour() ? m_max.time().minute() : 59;
    }
    if (component == kYear)
        return m_max.isValid() ? m_max.date().year() : kLastYear;
    const bool yearAtMax = m_max.isValid() && m_max.date().year() == d.year();
    if (component == kMonth)
        return yearAtMax ? m_max.date().month() : 12;
    // The length follows the year too: February ends at 29 in 2024 and at 28 in 2023.
    const int days = QDate(d.year(), d.month(), 1).daysInMonth();
    return yearAtMax && m_max.date().month() == d.month() ? m_max.date().day() : days;
}

int DatePicker::numberOfComponents(PickerView *) {
    return m_mode == Mode::Time ? 2 : 3;
}

int DatePicker::numberOfRows(PickerView *, int component) {
    // Bounds that cross, such as years 2025 to 2023, would give -1 rows, so the count stops at 0.
    return qMax(0, lastValue(component) - firstValue(component) + 1);
}

QString DatePicker::titleForRow(PickerView *, int row, int component) {
    const int value = firstValue(component) + row;
    if (m_mode == Mode::Time)
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    const bool zh = isChinese(m_locale);
    switch (component) {
    case kYear:
        return zh ? QStringLiteral("%1年").arg(value) : QString::number(value);
    case kMonth:
        return zh ? QStringLiteral("%1月").arg(value)
                  : m_locale.monthName(value, QLocale::ShortFormat);
    default:
        return zh ? QStringLiteral("%1日").arg(value) : QString::number(value);
    }
}

void DatePicker::didSelectRow(PickerView *, int row, int component) {
    // Worked out before m_date changes, because the row was counted from the range of the old
    // date: row 3 of a day column starting at 12 is 15.
    const int value = firstValue(component) + row;
    QDate d = m_date.date();
    QTime t = m_date.time();
    if (m_mode == Mode::Time) {
        t = component == kHour ? QTime(value, t.minute(), t.second())
                               : QTime(t.hour(), value, t.second());
    } else {
        // The conditional below yields the variable itself, so the assignment writes to the one
        // that belongs to the picked column.
        int y = d.year(), m = d.month(), day = d.day();
        (component == kYear ? y : component == kMonth ? m : day) = value;
        // Going from 31 January to February 2023 gives the 28th; a 31st there would make the date
        // invalid.
        day = qMin(day, QDate(y, m, 1).daysInMonth());
        d = QDate(y, m, day);
    }
    // Columns that were not touched can now lie past a bound: with a maximum of 12 May 2024, going
    // from 20 April to May lands on the 12th.
    m_date = clamped(QDateTime(d, t, m_date.timeZone()));
    reload(true);
    Q_EMIT valueChanged(m_date);
}

void DatePicker::reload(bool animated) {
    // The row counts are renewed first, because the rows selected below are offsets into the new
    // ranges.
    m_picker->reloadAllComponents();
    for (int c = 0; c < m_picker->numberOfComponents(); ++c)
        m_picker->selectRow(valueOf(c) - firstValue(c), c, animated);
}

} // namespace ui
