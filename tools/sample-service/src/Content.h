#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace sample {

// The sample content: JSON files in one folder, "<name>.json". A text in both languages is
// written as {"zh": ..., "en": ...} anywhere in a file.
//
// Its dates are written as seen on kWrittenFor and are read moved by whole days to today, so
// that upcoming fairs stay ahead and messages stay recent; a live report's `reporttime` is the
// last full hour.
class Content {
public:
    static inline const QDate kWrittenFor{2024, 10, 19};

    explicit Content(const QString &dir);

    QString dir() const { return m_dir; }
    // The day the content is read for: the clock's today unless a test pins one.
    QDate today() const { return m_today.value_or(QDate::currentDate()); }
    void setToday(std::optional<QDate> day) { m_today = day; }
    // A "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" text of the content moved to today; other texts
    // as they are.
    QString dated(const QString &text) const;

    // The file's value with its dates moved (both languages); undefined when missing or not JSON.
    QJsonValue raw(const QString &name) const;
    // The file's value with every {"zh", "en"} pair replaced by the chosen language.
    QJsonValue load(const QString &name, bool isEn) const;

    static QJsonValue pickLanguage(const QJsonValue &value, bool isEn);

private:
    QJsonValue datedValue(const QJsonValue &value, const QString &key) const;

    // Each file read once per day and hour (its dates depend on both), again when it changes.
    struct Read {
        QDateTime modified;
        QDate day;
        int hour = -1;
        QJsonValue value;
        std::optional<QJsonValue> picked[2]; // Chinese, English; made when first asked
    };

    QString m_dir;
    std::optional<QDate> m_today;
    mutable QHash<QString, Read> m_read;
};

} // namespace sample
