/*
 * Answers questions about the device and the app by passing on values from the platform layer and
 * from build-time constants, with no cache in between.
 */
#include "kit/util/QZDeviceInfo.h"

#include "BuildSettings.h"
#include "platform/foundation/DeviceFacts.h"

#include <QGuiApplication>
#include <QScreen>

QString QZDeviceInfo::deviceModelFor(const QString &machine) {
    if (machine == u"i386" || machine == u"x86_64")
        return QStringLiteral("iPhone Simulator");
    return machine;
}

QString QZDeviceInfo::getCurrentDeviceModel() {
    return deviceModelFor(platform::DeviceFacts::machine());
}

QString QZDeviceInfo::getSystemVersion() {
    return platform::DeviceFacts::systemVersion();
}

QString QZDeviceInfo::getApplicationVersion() {
    return QString::fromUtf8(build::kAppVersion);
}

QString QZDeviceInfo::getBundleIdentifier() {
    return QString::fromUtf8(build::kBundleIdentifier);
}

QString QZDeviceInfo::getBundleVersion() {
    return QString::fromUtf8(build::kBundleVersion);
}

QSizeF QZDeviceInfo::getScreenPixel() {
    // primaryScreen() needs a QGuiApplication. Under a plain QCoreApplication, or before one
    // exists, the cast gives null and the size stays empty.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen)
        return {};
    // The size is in device-independent pixels: 390 x 844 at a ratio of 3 gives 1170 x 2532.
    const QSizeF points = screen->size();
    return points * screen->devicePixelRatio();
}

QString QZDeviceInfo::getCurrentWiFiSSID() {
    return platform::DeviceFacts::currentWifiSsid();
}
