#pragma once

#include <QHash>
#include <QString>

namespace platform {

// A strings table in the platform's format: `"key" = "value";` lines with /* */ and // comments
// and the escapes \" \\ \n \t \r \uXXXX. A malformed entry is reported with its line number and
// skipped; the rest is kept.
class StringsTable {
public:
    struct Problem {
        int line;
        QString message;
    };

    static StringsTable parse(const QString &text, const QString &sourceName = {});
    static StringsTable load(const QString &path);

    QString value(const QString &key) const { return m_entries.value(key); }
    bool contains(const QString &key) const { return m_entries.contains(key); }
    const QHash<QString, QString> &entries() const { return m_entries; }
    const QList<Problem> &problems() const { return m_problems; }

private:
    QHash<QString, QString> m_entries;
    QList<Problem> m_problems;
};

} // namespace platform
