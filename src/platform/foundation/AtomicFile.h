#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Whole-file reads and writes; a reader finds the old file or the new one, never a mix.
class AtomicFile {
public:
    static bool write(const QString &path, const QByteArray &data); // creates parent folders
    static std::optional<QByteArray> read(const QString &path); // nullopt when missing/unreadable
};

} // namespace platform
