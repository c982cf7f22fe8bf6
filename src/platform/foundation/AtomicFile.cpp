/*
 * Saves a file by writing a temporary one and renaming it over the target, and loads one within a
 * size bound. Failed writes are logged and reported as false, with the earlier file left in place.
 * Loading checks the size before and after reading, and passes a file over the bound to setAside,
 * which renames it so that the next load finds none.
 */
#include "platform/foundation/AtomicFile.h"

#include "platform/foundation/FoundationLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool AtomicFile::write(const QString &path, const QByteArray &data) {
    const QFileInfo info(path);
    // QSaveFile puts its temporary file beside the target, so the folder must exist before open.
    if (!QDir().mkpath(info.absolutePath())) {
        qCWarning(lcFoundation) << "cannot create folder for" << path;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcFoundation) << "cannot open" << path << file.errorString();
        return false;
    }
    if (file.write(data) != data.size()) {
        qCWarning(lcFoundation) << "cannot write" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    // Only commit renames the temporary file over the target; until it succeeds, readers see the
    // old content.
    if (!file.commit()) {
        qCWarning(lcFoundation) << "cannot commit" << path << file.errorString();
        return false;
    }
    return true;
}

std::optional<QByteArray> AtomicFile::read(const QString &path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The size of the open file, so one that grows meanwhile is still read only up to the bound.
    if (file.size() > maxBytes) {
        qCWarning(lcFoundation) << "file larger than" << maxBytes << "bytes:" << path;
        file.close();
        setAside(path);
        return std::nullopt;
    }
    // The extra byte reveals growth: with a bound of 10, a file now holding 12 bytes yields 11 and
    // is refused, while exactly 10 pass.
    QByteArray data = file.read(maxBytes + 1);
    // A failed read can also return an empty array, so the error tells it from an empty file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    if (data.size() > maxBytes) {
        file.close();
        setAside(path);
        return std::nullopt;
    }
    return data;
}

bool AtomicFile::setAside(const QString &path) {
    const QString target = path + QLatin1String(kSetAsideSuffix);
    // QFile::rename does not overwrite, so an older set-aside file has to go first.
    QFile::remove(target);
    if (!QFile::rename(path, target)) {
        qCWarning(lcFoundation) << "cannot set aside" << path;
        return false;
    }
    qCWarning(lcFoundation) << "set aside as unreadable:" << target;
    return true;
}

} // namespace platform
