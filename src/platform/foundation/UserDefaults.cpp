#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/FoundationLog.h"

#include <QCoreApplication>
#include <QSettings>

namespace platform {

namespace {

// QSettings shares one parsed copy per file inside the process, so opening it per call is cheap.
QString settingsFile() {
    return AppPaths::dataDir() + QStringLiteral("/UserDefaults.ini");
}

std::unique_ptr<QSettings> openSettings(const QString &file = settingsFile()) {
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// Values set but not yet written, with the file they belong to.
struct Deferred {
    QString file;
    QVariantMap values;
};

Deferred &deferred() {
    static Deferred pending;
    return pending;
}

const QVariant *deferredValue(const QString &key) {
    const Deferred &pending = deferred();
    if (pending.values.isEmpty() || pending.file != settingsFile())
        return nullptr;
    const auto it = pending.values.constFind(key);
    return it == pending.values.constEnd() ? nullptr : &*it;
}

void store(QSettings &settings) {
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcFoundation) << "cannot write user defaults" << settings.fileName();
}

} // namespace

QVariant UserDefaults::value(const QString &key, const QVariant &fallback) {
    if (const QVariant *pending = deferredValue(key))
        return *pending;
    return openSettings()->value(key, fallback);
}

void UserDefaults::setValue(const QString &key, const QVariant &value) {
    writeDeferred();
    auto settings = openSettings();
    settings->setValue(key, value);
    store(*settings);
}

void UserDefaults::remove(const QString &key) {
    writeDeferred();
    auto settings = openSettings();
    settings->remove(key);
    store(*settings);
}

bool UserDefaults::contains(const QString &key) {
    return deferredValue(key) || openSettings()->contains(key);
}

void UserDefaults::setValueDeferred(const QString &key, const QVariant &value) {
    Deferred &pending = deferred();
    const QString file = settingsFile();
    if (!pending.values.isEmpty() && pending.file != file)
        writeDeferred();
    if (pending.values.isEmpty()) {
        // Nothing set is lost when the app ends before the write.
        static const bool atExit = [] {
            qAddPostRoutine(&UserDefaults::writeDeferred);
            return true;
        }();
        Q_UNUSED(atExit);
    }
    pending.file = file;
    pending.values.insert(key, value);
}

void UserDefaults::writeDeferred() {
    Deferred &pending = deferred();
    if (pending.values.isEmpty())
        return;
    const Deferred taken = std::exchange(pending, {});
    auto settings = openSettings(taken.file);
    for (auto it = taken.values.cbegin(); it != taken.values.cend(); ++it)
        settings->setValue(it.key(), it.value());
    store(*settings);
}

} // namespace platform
