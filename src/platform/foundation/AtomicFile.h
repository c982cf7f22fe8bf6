#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Whole-file reads and writes; a reader finds the old file or the new one, never a mix.
class AtomicFile {
public:
    static bool write(const QString &path, const QByteArray &data); // creates parent folders
    // Nullopt when missing or unreadable; a file larger than `maxBytes` is set aside unread.
    static std::optional<QByteArray> read(const QString &path, qint64 maxBytes);
    // Moves an unreadable file out of the way, kept for inspection under its name plus
    // kSetAsideSuffix (replacing an older one), so the app starts as without it.
    static bool setAside(const QString &path);
    static constexpr char kSetAsideSuffix[] = ".unreadable";
};

} // namespace platform
