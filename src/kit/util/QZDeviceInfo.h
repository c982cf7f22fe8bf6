#pragma once

#include <QSizeF>
#include <QString>

// Facts about the device and the app.
class QZDeviceInfo {
public:
    static QString getCurrentDeviceModel(); // "iPhone Simulator" on an i386 or x86_64 machine
    static QString getSystemVersion();
    static QString getApplicationVersion();
    static QString getBundleIdentifier();
    static QString getBundleVersion();
    static QSizeF getScreenPixel(); // the primary screen in device pixels; empty without a screen
    // The joined Wi-Fi network's name (NetworkManager's); null when nothing tells it.
    static QString getCurrentWiFiSSID();

    static QString deviceModelFor(const QString &machine);
};
