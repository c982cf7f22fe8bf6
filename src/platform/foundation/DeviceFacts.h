#pragma once

#include <QDBusConnection>
#include <QString>

namespace platform {

// Facts about the machine the app runs on.
class DeviceFacts {
public:
    static QString machine();       // the machine field of uname ("x86_64", "aarch64", ...)
    static QString systemVersion(); // the operating system's version text
    // This machine's identifier for this app's maker: an upper-case UUID text, stable per machine.
    static QString vendorIdentifier();

    // The SSID of the Wi-Fi network joined, from NetworkManager on the system bus: the last
    // Wi-Fi device that has an active access point names it. Null without NetworkManager or
    // without a joined network. The bus and service name are for tests.
    static QString currentWifiSsid();
    static QString currentWifiSsid(const QDBusConnection &bus, const QString &service);
};

} // namespace platform
