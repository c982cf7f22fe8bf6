#pragma once

#include <QString>

// The visible text of `key` (its Simplified Chinese wording) in the language stored as
// "appLanguage": looked up in the "Language" table; a missing entry shows the key itself.
QString LocalizedText(const QString &key);

// A "label: value" line: the label looked up, then the language's colon (full-width in Chinese).
QString LocalizedLine(const QString &labelKey, const QString &value);

// The stored interface language, "zh-Hans" or "en".
QString appLanguage();
