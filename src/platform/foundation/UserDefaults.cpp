#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/FoundationLog.h"

#include <QSettings>

namespace platform {

namespace {

// QSettings shares one parsed copy per file inside the process, so opening it per call is cheap.
std::unique_ptr<QSettings> openSettings() {
    return std::make_unique<QSettings>(AppPaths::dataDir() + QStringLiteral("/UserDefaults.ini"),
                                       QSettings::IniFormat);
}

void store(QSettings &settings) {
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcFoundation) << "cannot write user defaults" << settings.fileName();
}

} // namespace

QVariant UserDefaults::value(const QString &key, const QVariant &fallback) {
    return openSettings()->value(key, fallback);
}

void UserDefaults::setValue(const QString &key, const QVariant &value) {
    auto settings = openSettings();
    settings->setValue(key, value);
    store(*settings);
}

void UserDefaults::remove(const QString &key) {
    auto settings = openSettings();
    settings->remove(key);
    store(*settings);
}

bool UserDefaults::contains(const QString &key) {
    return openSettings()->contains(key);
}

} // namespace platform
