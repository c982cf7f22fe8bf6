#pragma once

#include <QDateTime>
#include <QString>

// Writes and reads dates with a Unicode TR35 pattern ("yyyy-MM-dd HH:mm:ss") in the device's time
// zone. Digits and names use the C locale, so "HH" and "yyyy" never depend on device settings.
class DateFormatter {
public:
    explicit DateFormatter(const QString &pattern);

    QString pattern() const { return m_pattern; }
    QString qtFormat() const { return m_qtFormat; } // the pattern in QDateTime's format syntax

    QString format(const QDateTime &date) const; // null for an invalid date
    QDateTime parse(const QString &text) const;  // invalid when the text does not fit

    // Translates the common TR35 fields; other letters are kept as literal text.
    static QString toQtFormat(const QString &pattern);

private:
    QString m_pattern;
    QString m_qtFormat;
};
