#include "platform/foundation/DeviceFacts.h"

#include <QCoreApplication>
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

} // namespace platform
