#pragma once

#include <QString>

// A size in bytes as the cache rows show it: "%.2f KB" up to one megabyte, "%.2f MB" above.
class ByteSize {
public:
    static QString text(qint64 bytes);
};
