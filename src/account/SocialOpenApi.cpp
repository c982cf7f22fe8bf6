/*
 * Chooses the base address for two social services. hostOf reads an environment override and the
 * build setting, and resolveHost decides between them: the override counts only in a development
 * build and only for a loopback address, while the setting must be https or, in a development
 * build, loopback. When neither passes, the result is an empty string.
 */
#include "account/SocialOpenApi.h"

#include "BuildSettings.h"
#include "account/AccountLog.h"

#include <QHostAddress>
#include <QUrl>

namespace {

bool isLoopback(const QUrl &url) {
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Parses literal IPv4 and IPv6 addresses and looks up no names; any other host name gives a
    // null address and so false.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isHttps(const QUrl &url) {
    return url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool isLoopbackHttp(const QUrl &url) {
    return (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           isLoopback(url);
}

QString hostOf(const char *variable, const char *setting) {
    QString environment = qEnvironmentVariable(variable);
    // The shared variable is read only if the service's own is unset or empty.
    if (environment.isEmpty())
        environment = qEnvironmentVariable("BREVAN_BASE_URL");
    return SocialOpenApi::resolveHost(environment, QString::fromUtf8(setting),
                                      build::kDevelopmentBuild);
}

} // namespace

QString SocialOpenApi::resolveHost(const QString &environment, const QString &setting,
                                   bool developmentBuild) {
    if (developmentBuild && !environment.isEmpty()) {
        if (isLoopbackHttp(QUrl(environment)))
            return environment;
        qCWarning(lcAccount) << "social open API not moved off loopback:" << environment;
    }
    // Also reached after a refused override, which is logged and does not end the search.
    const QUrl url(setting);
    // A plain http loopback setting passes in a development build and is refused in any other.
    if (isHttps(url) || (developmentBuild && isLoopbackHttp(url)))
        return setting;
    qCWarning(lcAccount) << "social open API refused, not https:" << setting;
    return {};
}

QString SocialOpenApi::wechatHost() {
    return hostOf("BREVAN_WECHAT_API_URL", build::kWechatApiUrl);
}

QString SocialOpenApi::weiboHost() {
    return hostOf("BREVAN_WEIBO_API_URL", build::kWeiboApiUrl);
}
