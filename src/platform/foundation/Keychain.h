#pragma once

#include <QString>
#include <functional>

namespace platform {

// Protected storage over QtKeychain and the Secret Service. Call from the main thread. Values are
// never logged. Jobs for one key run one after another in the order asked (reads included).
class Keychain {
public:
    enum class Status { Ok, NotFound, Unavailable, Error };
    struct ReadResult {
        Status status;
        QString value;
    };

    // Blocks (local event loop excluding user input) until the job ends or the timeout passes;
    // a timeout reports Unavailable.
    static ReadResult readSync(const QString &key, int timeoutMs = 3000);
    // Asynchronous; `done` runs on the main thread. Jobs for one key run in the order asked.
    static void write(const QString &key, const QString &value,
                      std::function<void(Status)> done = {});
    static void remove(const QString &key, std::function<void(Status)> done = {}); // missing: Ok
    static bool waitForPending(int timeoutMs = 3000); // pumps until no job is pending
    // "Brevan-" plus a stable hash of dataDir(), so each data folder has its own items.
    static QString serviceName();
};

} // namespace platform
