/*
 * Looks up texts in the stored language, which is read again on each call, so a change applies
 * from the next lookup.
 */
#include "app/shell/LocalizedText.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/UserDefaults.h"

QString appLanguage() {
    return platform::UserDefaults::value(QStringLiteral("appLanguage")).toString();
}

QString LocalizedText(const QString &key) {
    const QString text =
        platform::Bundle::localizedString(key, QStringLiteral("Language"), appLanguage());
    // Tests for null, so an entry that is present but empty shows as empty.
    return text.isNull() ? key : text;
}

QString LocalizedLine(const QString &labelKey, const QString &value) {
    return LocalizedText(labelKey) + LocalizedText(QStringLiteral("：")) + value;
}
