#include "platform/foundation/DeviceFacts.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QSysInfo>
#include <QUuid>
#include <sys/utsname.h>

namespace platform {

QString DeviceFacts::machine() {
    utsname name{};
    if (uname(&name) != 0)
        return QSysInfo::currentCpuArchitecture();
    return QString::fromLocal8Bit(name.machine);
}

QString DeviceFacts::systemVersion() {
    return QSysInfo::productVersion();
}

QString DeviceFacts::vendorIdentifier() {
    // A name-based UUID of the machine id and the maker, so the raw machine id never leaves here.
    static const QUuid kVendorNamespace(QStringLiteral("6f1c2a4e-3b7d-4e8a-9c51-2d0b7e6a4f13"));
    const QByteArray name =
        QSysInfo::machineUniqueId() + '/' + QCoreApplication::organizationName().toUtf8();
    return QUuid::createUuidV5(kVendorNamespace, name).toString(QUuid::WithoutBraces).toUpper();
}

namespace {

constexpr auto kNetworkManager = "org.freedesktop.NetworkManager";
constexpr auto kNetworkManagerPath = "/org/freedesktop/NetworkManager";
constexpr auto kDeviceInterface = "org.freedesktop.NetworkManager.Device";
constexpr auto kWirelessInterface = "org.freedesktop.NetworkManager.Device.Wireless";
constexpr auto kAccessPointInterface = "org.freedesktop.NetworkManager.AccessPoint";
constexpr uint kWifiDeviceType = 2;
constexpr int kCallTimeoutMs = 500; // a stuck service must not hold the caller

QVariant call(const QDBusConnection &bus, QDBusMessage message) {
    const QDBusMessage reply = bus.call(message, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst();
}

QVariant property(const QDBusConnection &bus, const QString &service, const QString &path,
                  const char *interface, const char *name) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QString::fromLatin1(interface) << QString::fromLatin1(name);
    return call(bus, get).value<QDBusVariant>().variant();
}

} // namespace

QString DeviceFacts::currentWifiSsid() {
    return currentWifiSsid(QDBusConnection::systemBus(), QString::fromLatin1(kNetworkManager));
}

QString DeviceFacts::currentWifiSsid(const QDBusConnection &bus, const QString &service) {
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(service).value())
        return {};
    const QVariant devices =
        call(bus, QDBusMessage::createMethodCall(service, QString::fromLatin1(kNetworkManagerPath),
                                                 QString::fromLatin1(kNetworkManager),
                                                 QStringLiteral("GetDevices")));
    QString ssid;
    for (const QDBusObjectPath &device : qdbus_cast<QList<QDBusObjectPath>>(devices)) {
        if (property(bus, service, device.path(), kDeviceInterface, "DeviceType").toUInt() !=
            kWifiDeviceType)
            continue;
        const auto accessPoint =
            property(bus, service, device.path(), kWirelessInterface, "ActiveAccessPoint")
                .value<QDBusObjectPath>();
        if (accessPoint.path().isEmpty() || accessPoint.path() == u"/")
            continue;
        ssid = QString::fromUtf8(
            property(bus, service, accessPoint.path(), kAccessPointInterface, "Ssid")
                .toByteArray());
    }
    return ssid;
}

} // namespace platform
