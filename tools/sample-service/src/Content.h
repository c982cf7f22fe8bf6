#pragma once

#include <QJsonValue>
#include <QString>

namespace sample {

// The sample content: JSON files in one folder, "<name>.json". A text in both languages is
// written as {"zh": ..., "en": ...} anywhere in a file.
class Content {
public:
    explicit Content(const QString &dir);

    QString dir() const { return m_dir; }
    // The file's value as written (both languages); undefined when missing or not JSON.
    QJsonValue raw(const QString &name) const;
    // The file's value with every {"zh", "en"} pair replaced by the chosen language.
    QJsonValue load(const QString &name, bool isEn) const;

    static QJsonValue pickLanguage(const QJsonValue &value, bool isEn);

private:
    QString m_dir;
};

} // namespace sample
