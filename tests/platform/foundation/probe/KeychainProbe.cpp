// keychain_probe KEY TIMEOUT_MS: reads KEY with Keychain::readSync under the current BREVAN_HOME
// and prints "status=<n> match=<0|1> elapsedMs=<n>"; match compares with $PROBE_EXPECTED, so the
// value itself is never printed.
#include "platform/foundation/Keychain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QElapsedTimer clock;
    clock.start();
    const auto result =
        platform::Keychain::readSync(QString::fromLocal8Bit(argv[1]), QByteArray(argv[2]).toInt());
    const bool match = result.value == qEnvironmentVariable("PROBE_EXPECTED");
    std::printf("status=%d match=%d elapsedMs=%lld\n", int(result.status), int(match),
                static_cast<long long>(clock.elapsed()));
    return 0;
}
