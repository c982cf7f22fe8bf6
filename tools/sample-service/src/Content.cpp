/*
 * Reads a named JSON file from the content folder and can reduce its bilingual texts to one
 * language by walking the value recursively. The file is read anew on each call, so an edit shows
 * without a restart. A failure is logged and comes back as an undefined value, which passes
 * through the language step unchanged.
 */
#include "Content.h"

#include "SampleLog.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace sample {

Content::Content(const QString &dir)
    : m_dir(dir) {}

QJsonValue Content::raw(const QString &name) const {
    // Names come from route code, never from a request; still keep them to plain file names.
    static const QRegularExpression kPlainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!kPlainName.match(name).hasMatch()) {
        qCWarning(lcSample) << "content name refused:" << name;
        return QJsonValue::Undefined;
    }
    QFile file(QDir(m_dir).filePath(name + QStringLiteral(".json")));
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
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QJsonValue Content::load(const QString &name, bool isEn) const {
    return pickLanguage(raw(name), isEn);
}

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
    // Only an object with exactly these two keys is a pair: {"zh": "a", "en": "b"} gives "b" for
    // English, while one with a third key is walked like any record. The chosen side is returned
    // as it stands, without a further walk.
    if (object.size() == 2 && object.contains(u"zh") && object.contains(u"en"))
        return object.value(isEn ? u"en" : u"zh");
    QJsonObject picked;
    for (auto it = object.begin(); it != object.end(); ++it)
        picked.insert(it.key(), pickLanguage(it.value(), isEn));
    return picked;
}

} // namespace sample
