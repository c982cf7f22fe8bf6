/*
 * Names the app's folders, formats byte counts, and creates or deletes items on disk. The folder
 * getters only return paths, except getUserDataDir, which goes through currentDirAppendDir and so
 * creates its folder when absent.
 */
#include "kit/util/QZSandboxTool.h"

#include "kit/util/KitUtilLog.h"
#include "platform/foundation/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// QFileInfo::exists() follows links and is false for one whose target is gone; the second test
// still counts that link as present.
bool exists(const QFileInfo &info) {
    return info.exists() || info.isSymLink();
}

} // namespace

QString QZSandboxTool::getTempDirectory() {
    return platform::AppPaths::tempDir();
}

QString QZSandboxTool::getDocumentDirectory() {
    return platform::AppPaths::documentsDir();
}

QString QZSandboxTool::getCachesDirectory() {
    return platform::AppPaths::cachesDir();
}

QString QZSandboxTool::fileInboxDirectory() {
    return QStringLiteral("%1/Inbox").arg(getDocumentDirectory());
}

QString QZSandboxTool::descriptionOfSize(quint64 size) {
    // Limits belong to the smaller unit: 1024 stays "1024B" and 1048576 gives "1024.00KB".
    if (size <= 1024)
        return QString::asprintf("%lluB", static_cast<unsigned long long>(size));
    // Single precision on purpose: large counts show its rounding, as the thresholds expect.
    const float x = float(size);
    if (size <= 1048576)
        return QString::asprintf("%.2fKB", double(x * 0x1p-10f));
    // This compares the rounded float: 1073741825 becomes exactly 2^30 and still reads
    // "1024.00MB".
    if (x <= 0x1p30f)
        return QString::asprintf("%.2fMB", double(x * 0x1p-20f));
    return QString::asprintf("%.2fGB", double(x * 0x1p-30f));
}

quint64 QZSandboxTool::sizeWithFilePath(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return 0;
    return quint64(std::max<qint64>(info.size(), 0));
}

bool QZSandboxTool::deleteFileWithPath(const QString &path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !exists(info))
        return true;
    // isDir() is also true for a link to a folder; without the second test the target's contents
    // would be deleted.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

QString QZSandboxTool::currentDirAppendDir(const QString &dir, const QString &name) {
    QString base = dir;
    // Stopping at one character keeps the root "/" intact. "/a//" and "/b" join to "/a/b".
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString component = name;
    while (component.startsWith(QLatin1Char('/')))
        component.remove(0, 1);
    QString path = base;
    // An empty name yields the folder itself, and an empty folder leaves the name relative.
    if (!component.isEmpty())
        path = base.isEmpty() ? component
                              : base + (base.endsWith(QLatin1Char('/')) ? "" : "/") + component;
    // Anything already at the path counts, even a plain file, and then nothing is created.
    if (!exists(QFileInfo(path)) && !QDir().mkpath(path))
        qCWarning(lcKitUtil) << "cannot create folder" << path;
    return path;
}

QString QZSandboxTool::getUserDataDir() {
    return currentDirAppendDir(getDocumentDirectory(), QStringLiteral("user_data"));
}
