/*
 * Resolves the app's data folder and its subfolders, creating each one when it is asked for, and
 * limits access to them to the current user. The subfolder getters go through child and so through
 * dataDir, which means an override of the root moves them all.
 */
#include "platform/foundation/AppPaths.h"

#include "platform/foundation/FoundationLog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace platform {

namespace {

QString ensured(const QString &path) {
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // mkpath also succeeds when the folder is already there. A failure is only logged and the path
    // is returned anyway, so callers meet it when they open a file.
    if (!QDir().mkpath(clean))
        qCWarning(lcFoundation) << "cannot create folder" << clean;
    return clean;
}

// Links are left alone: what they point at need not be the app's.
void restrict(const QString &path, mode_t mode) {
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &info) != 0 || S_ISLNK(info.st_mode))
        return;
    // The mask drops the file type bits: a folder with mode 040755 compares as 0755, differs from
    // 0700 and is changed.
    if ((info.st_mode & 07777) != mode && ::chmod(name.constData(), mode) != 0)
        qCWarning(lcFoundation) << "cannot make private" << path;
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

void AppPaths::makePrivate() {
    ::umask(077);
    // Comes after the mask is set, so a root folder created by this call is already 0700.
    const QString root = dataDir();
    restrict(root, 0700);
    // Once the folder has been walked, everything made since is private by the mask: later
    // starts skip the walk (tens of milliseconds over a full cache).
    const QString walked = root + QStringLiteral("/.private-modes");
    if (QFileInfo::exists(walked))
        return;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        restrict(path, info.isDir() ? 0700 : 0600);
    }
    // Written only after the whole walk, so a walk that was cut short is done again at the next
    // start.
    QFile marker(walked);
    if (!marker.open(QIODevice::WriteOnly))
        qCWarning(lcFoundation) << "cannot write" << walked;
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
