/*
 * Translates a TR35 date pattern into Qt's format syntax once, at construction, and then formats
 * and parses with the result. The translation walks the pattern, collecting literal text until a
 * known field arrives, then writes the literal, quoted if needed, followed by the Qt field.
 * Formatting and parsing share the same translated string, so text written by one can be read by
 * the other.
 */
#include "kit/util/DateFormatter.h"

#include <QLocale>
#include <algorithm>

namespace {

// Limited to ASCII because other letters are plain text in a pattern: "yyyy年" becomes yyyy'年',
// quoted by appendLiteral() since Qt does count that character as a letter.
bool isPatternLetter(QChar c) {
    return c.isLetter() && c.unicode() < 0x80;
}

void appendLiteral(QString &out, const QString &literal) {
    if (literal.isEmpty())
        return;
    QString escaped = literal;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    // Qt reads every character but letters as itself, and '' as a quote.
    if (std::none_of(literal.begin(), literal.end(), [](QChar c) { return c.isLetter(); })) {
        out += escaped;
        return;
    }
    out += QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// The Qt field for a run of `count` TR35 letters; an empty result means "keep as literal".
QString qtField(QChar letter, qsizetype count) {
    const auto pick = [count](qsizetype threshold, const char *shorter, const char *longer) {
        return QString::fromLatin1(count < threshold ? shorter : longer);
    };
    switch (letter.unicode()) {
    case 'y':
    case 'u':
        return count == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 'M':
    case 'L':
        // Runs longer than four are cut to MMMM, the longest month field Qt knows.
        return QString(std::min<qsizetype>(count, 4), QLatin1Char('M'));
    case 'd':
        return pick(2, "d", "dd");
    case 'E':
        return pick(4, "ddd", "dddd");
    case 'H':
        return pick(2, "H", "HH");
    case 'h':
        return pick(2, "h", "hh");
    case 'm':
        return pick(2, "m", "mm");
    case 's':
        return pick(2, "s", "ss");
    case 'S':
        // Whatever the run's length, the fraction is written as three digits of milliseconds.
        return QStringLiteral("zzz");
    case 'a':
        return QStringLiteral("AP");
    case 'z':
    case 'Z':
    case 'v':
    case 'V':
    case 'O':
    case 'X':
    case 'x':
        return QStringLiteral("t");
    default:
        return {};
    }
}

} // namespace

DateFormatter::DateFormatter(const QString &pattern)
    : m_pattern(pattern)
    , m_qtFormat(toQtFormat(pattern)) {}

QString DateFormatter::toQtFormat(const QString &pattern) {
    QString out;
    QString literal;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            // '' is a quote; 'text' is literal text in which '' is a quote.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                literal += QLatin1Char('\'');
                i += 2;
                continue;
            }
            // An unclosed quote makes the rest of the pattern literal; i then ends one past the
            // size, which still stops the outer loop.
            for (++i; i < pattern.size(); ++i) {
                if (pattern.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        ++i;
                        continue;
                    }
                    break;
                }
                literal += pattern.at(i);
            }
            ++i; // past the closing quote
            continue;
        }
        if (!isPatternLetter(c)) {
            literal += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        const QString field = qtField(c, run);
        if (field.isEmpty()) {
            // Joined to the pending literal instead of being quoted at once: "Qw" becomes 'Qw',
            // whereas two separate pieces, 'Q''w', would read as Q'w, with a stray quote.
            literal += pattern.mid(i, run);
        } else {
            appendLiteral(out, literal);
            literal.clear();
            out += field;
        }
        i += run;
    }
    appendLiteral(out, literal);
    return out;
}

QString DateFormatter::format(const QDateTime &date) const {
    if (!date.isValid())
        return {};
    // Converted to local time first, so a date held in UTC or another zone prints the device's
    // clock; parse() likewise reads text as local time.
    return QLocale::c().toString(date.toLocalTime(), m_qtFormat);
}

QDateTime DateFormatter::parse(const QString &text) const {
    if (text.isNull())
        return {};
    return QLocale::c().toDateTime(text, m_qtFormat);
}
