#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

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

    // The user's preferred languages, most preferred first, as the phone platform names them:
    // language, script where the language is written in more than one, region
    // ("zh-Hans-CN", "zh-Hant-TW", "en-US"). Read from the environment as Qt reads it: the
    // LANGUAGE list, else the first of LC_ALL, LC_MESSAGES, LANG; "C" and "POSIX" name none.
    static QStringList preferredLanguages();
};

} // namespace platform
