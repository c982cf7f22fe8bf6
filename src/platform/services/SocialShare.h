#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace platform {

// Stand-in for the social-sharing package: the WeChat, QQ and Weibo apps do not exist here, so
// registrations and handed-over URLs are recorded (readable by tests) and written to the log.
class SocialShare {
public:
    enum class Platform { WeChat, QQ, Weibo };

    static void registerApp(Platform platform, const QString &appId);
    // Whether the package took the URL: only the registered apps' own schemes are taken.
    static bool handleOpenURL(const QUrl &url);

    static QList<QPair<Platform, QString>> registrations();
    static QList<QUrl> handedUrls();
    static void clearRecords();
};

} // namespace platform
