/*
 * Builds each folder path on the data folder and creates the folder on the way out.
 */
#include "platform/foundation/AppPaths.h"

#include "platform/foundation/FoundationLog.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

// Makes a relative path absolute and resolves its dot segments, so BREVAN_HOME may be relative.
// When the folder cannot be created, the path is still returned and only the log tells.
QString ensured(const QString &path) {
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (!QDir().mkpath(clean))
        qCWarning(lcFoundation) << "cannot create folder" << clean;
    return clean;
}

QString child(const QString &name) {
    return ensured(AppPaths::dataDir() + QLatin1Char('/') + name);
}

} // namespace

QString AppPaths::dataDir() {
    const QString home = qEnvironmentVariable("BREVAN_HOME");
    // An empty variable counts as unset.
    if (!home.isEmpty())
        return ensured(home);
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString AppPaths::documentsDir() {
    return child(QStringLiteral("Documents"));
}

QString AppPaths::cachesDir() {
    return child(QStringLiteral("Caches"));
}

QString AppPaths::tempDir() {
    return child(QStringLiteral("tmp"));
}

} // namespace platform
