/*
 * Parses key and value text into a hash, recovering from bad entries instead of giving up. A
 * cursor class walks the text and counts lines, while the parse loop asks it for a quoted key, an
 * equals sign, a quoted value and a semicolon, with blanks and comments allowed in between. When
 * one is missing, the loop records a problem and moves on to the line after the one where the
 * entry began. An unterminated comment between entries ends the parse and keeps the entries read
 * so far.
 */
#include "platform/foundation/StringsTable.h"

#include "platform/foundation/FoundationLog.h"

#include <QFile>

namespace platform {
namespace {

class Reader {
public:
    explicit Reader(const QString &text)
        : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    int line() const { return m_line; }

    // Skips blanks and comments; false on an unterminated block comment.
    bool skipSpace() {
        while (!atEnd()) {
            const QChar c = m_text[m_pos];
            if (c == u'\n') {
                ++m_line;
                ++m_pos;
            } else if (c.isSpace()) {
                ++m_pos;
            } else if (m_text.mid(m_pos, 2) == u"//") {
                // Stops at the newline without taking it, so that the branch above counts the
                // line.
                while (!atEnd() && m_text[m_pos] != u'\n')
                    ++m_pos;
            } else if (m_text.mid(m_pos, 2) == u"/*") {
                const qsizetype end = m_text.indexOf(u"*/", m_pos + 2);
                if (end < 0) {
                    m_pos = m_text.size();
                    return false;
                }
                m_line += int(QStringView(m_text).mid(m_pos, end - m_pos).count(u'\n'));
                m_pos = end + 2;
            } else {
                return true;
            }
        }
        return true;
    }

    bool take(QChar expected) {
        if (atEnd() || m_text[m_pos] != expected)
            return false;
        ++m_pos;
        return true;
    }

    // Gives the unescaped text, or nothing when the opening quote is missing or a line break or
    // the end comes before the closing one. An empty pair of quotes is a valid, empty result.
    // After a failure the cursor stays where it stopped, and the caller repositions it.
    std::optional<QString> quoted() {
        if (!take(u'"'))
            return std::nullopt;
        QString out;
        while (!atEnd()) {
            const QChar c = m_text[m_pos++];
            if (c == u'"')
                return out;
            if (c == u'\n')
                return std::nullopt;
            if (c != u'\\') {
                out += c;
                continue;
            }
            if (atEnd())
                return std::nullopt;
            const QChar e = m_text[m_pos++];
            switch (e.unicode()) {
            case 'n':
                out += u'\n';
                break;
            case 't':
                out += u'\t';
                break;
            case 'r':
                out += u'\r';
                break;
            case '"':
                out += u'"';
                break;
            case '\\':
                out += u'\\';
                break;
            case 'u':
            case 'U': {
                bool ok = false;
                const uint code = QStringView(m_text).mid(m_pos, 4).toUInt(&ok, 16);
                // Near the end of the text mid() returns fewer than four characters, which could
                // still parse as a number; the length test rejects them.
                if (!ok || m_pos + 4 > m_text.size())
                    return std::nullopt;
                out += QChar(char16_t(code));
                m_pos += 4;
                break;
            }
            default:
                out += e;
            }
        }
        return std::nullopt;
    }

    qsizetype position() const { return m_pos; }

    // Resumes at the line after `line`, which began at or before `from`.
    void resumeAfterLine(qsizetype from, int line) {
        const qsizetype end = m_text.indexOf(u'\n', from);
        m_pos = end < 0 ? m_text.size() : end + 1;
        m_line = line + 1;
    }

private:
    // A reference, not a copy: the text must outlive the reader.
    const QString &m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
};

} // namespace

StringsTable StringsTable::parse(const QString &text, const QString &sourceName) {
    StringsTable table;
    Reader reader(text);
    while (true) {
        if (!reader.skipSpace()) {
            table.m_problems.append({reader.line(), QStringLiteral("unterminated comment")});
            break;
        }
        if (reader.atEnd())
            break;
        const int line = reader.line();
        const qsizetype start = reader.position();
        const auto key = reader.quoted();
        bool ok = key.has_value();
        std::optional<QString> value;
        if (ok) {
            reader.skipSpace();
            ok = reader.take(u'=');
        }
        if (ok) {
            reader.skipSpace();
            value = reader.quoted();
            ok = value.has_value();
        }
        if (ok) {
            reader.skipSpace();
            ok = reader.take(u';');
        }
        if (!ok) {
            table.m_problems.append({line, QStringLiteral("malformed entry")});
            qCWarning(lcFoundation).noquote()
                << QStringLiteral("%1:%2: malformed entry skipped").arg(sourceName).arg(line);
            reader.resumeAfterLine(start, line);
            continue;
        }
        // A repeated key replaces the earlier value.
        table.m_entries.insert(*key, *value);
    }
    return table;
}

StringsTable StringsTable::load(const QString &path) {
    QFile file(path);
    // A file that cannot be opened gives an empty table with no problem recorded.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(QString::fromUtf8(file.readAll()), path);
}

} // namespace platform
