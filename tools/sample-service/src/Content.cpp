/*
 * Serves JSON files by name, with their dates moved to the current day and, through load, reduced
 * to one language. load calls raw first, which refreshes the entry in m_read, and then keeps its
 * language picks in that same entry. These const methods change the cache without a lock, so one
 * object belongs to one thread at a time.
 */
#include "Content.h"

#include "SampleLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace sample {

namespace {

// dated() recognises a text by the length of these formats, 10 and 19 characters, so a format must
// be as long as the texts it describes.
const QString kDayFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

Content::Content(const QString &dir)
    : m_dir(dir) {}

// Read on 2024-10-21, the shift is 2 days and "2024-10-31" becomes "2024-11-02". A text that has
// the right length but is no date comes back unchanged.
QString Content::dated(const QString &text) const {
    const qint64 days = kWrittenFor.daysTo(today());
    if (text.size() == kDayFormat.size()) {
        const QDate day = QDate::fromString(text, kDayFormat);
        return day.isValid() ? day.addDays(days).toString(kDayFormat) : text;
    }
    if (text.size() == kTimeFormat.size()) {
        const QDateTime time = QDateTime::fromString(text, kTimeFormat);
        return time.isValid() ? time.addDays(days).toString(kTimeFormat) : text;
    }
    return text;
}

// Walks the value recursively. `key` is the name a value stands under; array elements inherit the
// array's key.
QJsonValue Content::datedValue(const QJsonValue &value, const QString &key) const {
    if (value.isString()) {
        if (key == u"reporttime") {
            // A pinned day changes only the date here; the hour still comes from the clock, so
            // 14:35 gives 14:00:00.
            const QTime now = QTime::currentTime();
            return QDateTime(today(), QTime(now.hour(), 0)).toString(kTimeFormat);
        }
        return dated(value.toString());
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &element : value.toArray())
            out.append(datedValue(element, key));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = datedValue(it.value(), it.key());
        return out;
    }
    return value;
}

QJsonValue Content::raw(const QString &name) const {
    // Names come from route code, never from a request; still keep them to plain file names.
    static const QRegularExpression kPlainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!kPlainName.match(name).hasMatch()) {
        qCWarning(lcSample) << "content name refused:" << name;
        return QJsonValue::Undefined;
    }
    QFile file(QDir(m_dir).filePath(name + QStringLiteral(".json")));
    // Taken before the file is read, so a change made during the read shows as a newer time on the
    // next call.
    const QDateTime modified = QFileInfo(file).lastModified();
    const QDate day = today();
    const int hour = QTime::currentTime().hour();
    const auto known = m_read.constFind(name);
    if (known != m_read.cend() && known->modified == modified && known->day == day &&
        known->hour == hour)
        return known->value;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSample) << "content file missing:" << file.fileName();
        return QJsonValue::Undefined;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcSample) << "content file not JSON:" << file.fileName() << error.errorString();
        return QJsonValue::Undefined;
    }
    const QJsonValue value = datedValue(document.isArray() ? QJsonValue(document.array())
                                                           : QJsonValue(document.object()),
                                        QString());
    // Replaces the whole entry, which also drops both language picks made from the old value.
    m_read.insert(name, Read{modified, day, hour, value});
    return value;
}

QJsonValue Content::load(const QString &name, bool isEn) const {
    const QJsonValue value = raw(name);
    const auto known = m_read.find(name);
    if (known == m_read.end())
        return pickLanguage(value, isEn);
    std::optional<QJsonValue> &picked = known->picked[isEn ? 1 : 0];
    if (!picked)
        picked = pickLanguage(value, isEn);
    return *picked;
}

// Only an object with exactly the keys zh and en counts as a pair; a third key makes it an
// ordinary object. The chosen side is returned as it is, without a search for pairs inside it.
QJsonValue Content::pickLanguage(const QJsonValue &value, bool isEn) {
    if (value.isArray()) {
        QJsonArray picked;
        for (const QJsonValue &element : value.toArray())
            picked.append(pickLanguage(element, isEn));
        return picked;
    }
    if (!value.isObject())
        return value;
    const QJsonObject object = value.toObject();
    if (object.size() == 2 && object.contains(u"zh") && object.contains(u"en"))
        return object.value(isEn ? u"en" : u"zh");
    QJsonObject picked;
    for (auto it = object.begin(); it != object.end(); ++it)
        picked.insert(it.key(), pickLanguage(it.value(), isEn));
    return picked;
}

} // namespace sample
