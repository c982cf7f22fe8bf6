/*
 * Formats a byte count with two decimals and a unit.
 */
#include "kit/util/ByteSize.h"

namespace {
constexpr qint64 kBytesPerKB = 1024;
constexpr qint64 kBytesPerMB = 1024 * 1024;
} // namespace

QString ByteSize::text(qint64 bytes) {
    // Exactly 1048576 bytes still reads "1024.00 KB"; one byte more reads "1.00 MB".
    if (bytes <= kBytesPerMB)
        return QString::asprintf("%.2f KB", double(bytes) / kBytesPerKB);
    return QString::asprintf("%.2f MB", double(bytes) / kBytesPerMB);
}
