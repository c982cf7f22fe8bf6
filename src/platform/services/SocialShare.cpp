#include "platform/services/SocialShare.h"

#include "platform/services/ServicesLog.h"

namespace platform {
namespace {

struct Records {
    QList<QPair<SocialShare::Platform, QString>> registrations;
    QList<QUrl> urls;
};

Records &records() {
    static Records shared;
    return shared;
}

const char *nameOf(SocialShare::Platform platform) {
    switch (platform) {
    case SocialShare::Platform::WeChat:
        return "WeChat";
    case SocialShare::Platform::QQ:
        return "QQ";
    case SocialShare::Platform::Weibo:
        return "Weibo";
    }
    return "";
}

} // namespace

void SocialShare::registerApp(Platform platform, const QString &appId) {
    records().registrations.append({platform, appId});
    qCDebug(lcServices) << "social: registered" << nameOf(platform);
}

bool SocialShare::handleOpenURL(const QUrl &url) {
    records().urls.append(url);
    qCDebug(lcServices) << "social: handed" << url.scheme() << "URL";
    for (const auto &[platform, appId] : records().registrations) {
        const QString scheme = url.scheme();
        if (!appId.isEmpty() && scheme.compare(appId, Qt::CaseInsensitive) == 0)
            return true;
        if (platform == Platform::QQ &&
            scheme.compare(QStringLiteral("tencent") + appId, Qt::CaseInsensitive) == 0)
            return true;
        if (platform == Platform::Weibo &&
            scheme.compare(QStringLiteral("wb") + appId, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<QPair<SocialShare::Platform, QString>> SocialShare::registrations() {
    return records().registrations;
}

QList<QUrl> SocialShare::handedUrls() {
    return records().urls;
}

void SocialShare::clearRecords() {
    records() = {};
}

} // namespace platform
