/*
 * Answers questions about the machine and its user from the system: uname and QSysInfo, the
 * environment, and NetworkManager over D-Bus. No result is kept between calls. The Wi-Fi lookup
 * walks from the device list to a device's type, its active access point and that point's SSID;
 * two helpers turn a failed or late reply into an invalid QVariant, which reads as zero or empty
 * further on. The language lookup takes raw POSIX names from the environment, then normalises,
 * filters and deduplicates them.
 */
#include "platform/foundation/DeviceFacts.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>
#include <sys/utsname.h>

namespace platform {
namespace {

// One POSIX locale name ("zh_CN.UTF-8", "zh_TW", "en", "sr_RS@latin") in the platform's form.
QString platformLanguageName(QString name) {
    // The encoding and the modifier are cut off before parsing, so "sr_RS@latin" goes on as
    // "sr_RS" and its script is not carried over.
    name = name.section(u'.', 0, 0).section(u'@', 0, 0).trimmed();
    if (name.isEmpty() || name == u"C" || name == u"POSIX")
        return {};
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[_-]")));
    const QString language = parts.first().toLower();
    QString script;
    QString region;
    for (const QString &part : parts.mid(1)) {
        // Four characters mark a script, whatever the position; the first other part is the region
        // and later ones are ignored. "zh-hant-tw" gives Hant and TW.
        if (part.size() == 4)
            script = part.left(1).toUpper() + part.mid(1).toLower();
        else if (region.isEmpty())
            region = part.toUpper();
    }
    const QLocale locale(language + (script.isEmpty() ? QString() : u'-' + script) +
                         (region.isEmpty() ? QString() : u'-' + region));
    // QLocale falls back to the C locale for a name it cannot place, so unknown languages are
    // dropped here.
    if (locale.language() == QLocale::C)
        return {};
    // Chinese is named with its script, as the platform does: the region picks it when the name
    // does not ("zh_CN" is Simplified, "zh_TW" and "zh_HK" Traditional).
    if (script.isEmpty() && locale.language() == QLocale::Chinese)
        script = locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("Hant")
                                                                  : QStringLiteral("Hans");
    // Joined from the parts of the name, not from the locale, which fills in a likely region: "en"
    // stays "en" and does not become "en-US", while a bare "zh" becomes "zh-Hans".
    QString joined = language;
    if (!script.isEmpty())
        joined += u'-' + script;
    if (!region.isEmpty())
        joined += u'-' + region;
    return joined;
}

} // namespace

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
    // The same bytes give the same UUID, so a change to the namespace, the separator or the
    // organization name changes the identifier. The organization name must therefore be set before
    // the first call.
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

// Blocks for at most kCallTimeoutMs. An error, a timeout and a reply without arguments all come
// back as an invalid QVariant.
QVariant call(const QDBusConnection &bus, QDBusMessage message) {
    const QDBusMessage reply = bus.call(message, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst();
}

// Properties.Get wraps its answer in a D-Bus variant, which is unwrapped here; after a failed call
// the result is again an invalid QVariant.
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
    // An invalid reply casts to an empty list, so a failed GetDevices ends in a null SSID.
    for (const QDBusObjectPath &device : qdbus_cast<QList<QDBusObjectPath>>(devices)) {
        if (property(bus, service, device.path(), kDeviceInterface, "DeviceType").toUInt() !=
            kWifiDeviceType)
            continue;
        const auto accessPoint =
            property(bus, service, device.path(), kWirelessInterface, "ActiveAccessPoint")
                .value<QDBusObjectPath>();
        // NetworkManager gives "/" when no access point is active; an empty path comes from a
        // failed property read.
        if (accessPoint.path().isEmpty() || accessPoint.path() == u"/")
            continue;
        ssid = QString::fromUtf8(
            property(bus, service, accessPoint.path(), kAccessPointInterface, "Ssid")
                .toByteArray());
    }
    return ssid;
}

QStringList DeviceFacts::preferredLanguages() {
    QStringList names;
    const QString list = qEnvironmentVariable("LANGUAGE");
    // A LANGUAGE that is set decides alone: if each of its entries is dropped later, the other
    // variables are still not consulted.
    if (!list.isEmpty()) {
        names = list.split(u':', Qt::SkipEmptyParts);
    } else {
        for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString value = qEnvironmentVariable(variable);
            if (!value.isEmpty()) {
                names << value;
                break;
            }
        }
    }
    QStringList languages;
    for (const QString &name : std::as_const(names)) {
        const QString language = platformLanguageName(name);
        // Compared after normalising, so "en_US.UTF-8:en_US:en" gives "en-US", "en", each at its
        // first position.
        if (!language.isEmpty() && !languages.contains(language))
            languages << language;
    }
    return languages;
}

} // namespace platform
