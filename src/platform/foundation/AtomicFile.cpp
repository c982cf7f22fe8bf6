/*
 * Replaces files through QSaveFile, which fills a temporary file and renames it over the target on
 * commit, and reads whole files back. Failures come back as false or nullopt; only those of a
 * write are logged.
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
    // Until this succeeds the target is untouched, so each earlier return leaves the old file as
    // it was.
    if (!file.commit()) {
        qCWarning(lcFoundation) << "cannot commit" << path << file.errorString();
        return false;
    }
    return true;
}

std::optional<QByteArray> AtomicFile::read(const QString &path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.readAll();
    // readAll returns what it got even after an error, so the error state must be checked; an
    // empty file gives an empty array, not nullopt.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

} // namespace platform
