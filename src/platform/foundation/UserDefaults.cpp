#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/FoundationLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QThreadPool>

#include <optional>

namespace platform {

namespace {

// QSettings shares one parsed copy per file inside the process, so opening it per call is cheap.
QString settingsFile() {
    return AppPaths::dataDir() + QStringLiteral("/UserDefaults.ini");
}

// The file holds one short setting.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// Before QSettings takes a file (it reads one whole and rewrites it on every change): an
// oversized one is set aside, and the app goes on as without it.
void setAsideIfOversized(const QString &file) {
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    const QFileInfo info(file);
    if (info.isFile() && info.size() > kMaxFileBytes) {
        qCWarning(lcFoundation) << "user defaults oversized, going on without them:" << file;
        AtomicFile::setAside(file);
    }
}

std::unique_ptr<QSettings> openSettings(const QString &file = settingsFile()) {
    setAsideIfOversized(file);
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// Values set but not yet written, with the file they belong to.
struct Deferred {
    QString file;
    QVariantMap values;
};

// Deferred values live in `pending` until a write takes them, and in `writing` while a
// background write has them; readers look at both, so nothing set is ever unseen.
struct DeferredState {
    QMutex mutex;
    Deferred pending;
    Deferred writing;
};

DeferredState &state() {
    static DeferredState shared;
    return shared;
}

// One writer, so background writes land in the order they were started.
QThreadPool &writer() {
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(1);
        return made;
    }();
    return *pool;
}

std::optional<QVariant> deferredValue(const QString &key) {
    DeferredState &shared = state();
    const QString file = settingsFile();
    QMutexLocker lock(&shared.mutex);
    for (const Deferred *deferred : {&shared.pending, &shared.writing}) {
        if (deferred->file != file)
            continue;
        if (const auto it = deferred->values.constFind(key); it != deferred->values.constEnd())
            return *it;
    }
    return std::nullopt;
}

void store(QSettings &settings) {
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcFoundation) << "cannot write user defaults" << settings.fileName();
}

void write(const Deferred &deferred) {
    auto settings = openSettings(deferred.file);
    for (auto it = deferred.values.cbegin(); it != deferred.values.cend(); ++it)
        settings->setValue(it.key(), it.value());
    store(*settings);
}

// Takes the pending values, for a write that first waits for any background one.
Deferred takePending() {
    writer().waitForDone();
    DeferredState &shared = state();
    QMutexLocker lock(&shared.mutex);
    return std::exchange(shared.pending, {});
}

} // namespace

QVariant UserDefaults::value(const QString &key, const QVariant &fallback) {
    if (const std::optional<QVariant> pending = deferredValue(key))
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
    return deferredValue(key).has_value() || openSettings()->contains(key);
}

void UserDefaults::setValueDeferred(const QString &key, const QVariant &value) {
    DeferredState &shared = state();
    const QString file = settingsFile();
    QMutexLocker lock(&shared.mutex);
    if (!shared.pending.values.isEmpty() && shared.pending.file != file) {
        lock.unlock();
        writeDeferred();
        lock.relock();
    }
    if (shared.pending.values.isEmpty()) {
        // Nothing set is lost when the app ends before the write.
        static const bool atExit = [] {
            qAddPostRoutine(&UserDefaults::writeDeferred);
            return true;
        }();
        Q_UNUSED(atExit);
    }
    shared.pending.file = file;
    shared.pending.values.insert(key, value);
}

void UserDefaults::writeDeferred() {
    const Deferred taken = takePending();
    if (!taken.values.isEmpty())
        write(taken);
}

void UserDefaults::writeDeferredInBackground() {
    DeferredState &shared = state();
    QMutexLocker lock(&shared.mutex);
    if (shared.pending.values.isEmpty())
        return;
    if (!shared.writing.values.isEmpty()) {
        // A background write is still running: this one follows it with everything set since.
        lock.unlock();
        writeDeferred();
        return;
    }
    shared.writing = std::exchange(shared.pending, {});
    writer().start([] {
        DeferredState &shared = state();
        write(shared.writing); // only this thread changes `writing` while it is set
        QMutexLocker lock(&shared.mutex);
        shared.writing = {};
    });
}

} // namespace platform
