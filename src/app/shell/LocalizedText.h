#pragma once

#include <QString>

// The visible text of `key` (its Simplified Chinese wording) in the language stored as
// "appLanguage": looked up in the "Language" table; a missing entry shows the key itself.
QString LocalizedText(const QString &key);

// The stored interface language, "zh-Hans" or "en".
QString appLanguage();
