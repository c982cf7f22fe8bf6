#include "platform/net/EnvironmentAddress.h"

#include <QLoggingCategory>

#include <QHostAddress>
#include <QMutex>
#include <QSet>
#include <QUrl>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lcNet, "brevan.platform.net")

bool isLoopbackHost(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Each refused variable is told once per process, however often it is read.
bool firstRefusal(const char *variable) {
    static QMutex mutex;
    static QSet<QByteArray> told;
    QMutexLocker lock(&mutex);
    const QByteArray name(variable);
    if (told.contains(name))
        return false;
    told.insert(name);
    return true;
}

} // namespace

bool EnvironmentAddress::isAccepted(const QString &address, bool developmentBuild) {
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https"))
        return true;
    return developmentBuild && scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

QString EnvironmentAddress::value(const char *variable, bool developmentBuild) {
    const QString address = qEnvironmentVariable(variable);
    if (address.isEmpty())
        return {};
    if (isAccepted(address, developmentBuild))
        return address;
    if (firstRefusal(variable))
        qCWarning(lcNet).noquote()
            << variable << "ignored, the built-in address is used:" << address
            << (developmentBuild ? "is neither https nor http to a loopback host" : "is not https");
    return {};
}

} // namespace platform
