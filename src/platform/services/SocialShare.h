#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace platform {

// Stand-in for the social-sharing package: the WeChat, QQ and Weibo apps do not exist here, so
// what the app asks (registrations, handed-over URLs, authorisations, shares) is recorded,
// readable by tests, and written to the log. What the apps answer is set by tests; by default
// none is installed and every authorisation or share fails as for a missing app.
class SocialShare {
public:
    enum class Platform { WeChat, QQ, Weibo };
    enum class ShareTarget { WeChatSession, WeChatTimeline, QQFriend, QQZone, Weibo };

    struct AuthRequest {
        Platform platform = Platform::WeChat;
        QString scope;
        QString redirectUri; // Weibo only
    };
    // An app's answer to an authorisation: the values on success, else a message and a code.
    struct AuthAnswer {
        bool success = false;
        QVariantMap values;
        QString message;
        int errorCode = 0;
    };
    struct ShareMessage {
        QString title;
        QString link;
        QByteArray imageData;
        std::optional<QString> description; // none: the message carries no description
    };
    struct ShareAnswer {
        bool success = false;
        int errorCode = 0;
    };
    struct ShareRecord {
        ShareTarget target = ShareTarget::WeChatSession;
        ShareMessage message;
    };
    using AuthCompletion = std::function<void(const AuthAnswer &)>;
    using ShareCompletion = std::function<void(const ShareAnswer &)>;

    // The code each platform reports when its app is missing.
    static int notInstalledCode(Platform platform);
    static Platform platformOf(ShareTarget target);

    static void registerApp(Platform platform, const QString &appId);
    // Whether the package took the URL: only the registered apps' own schemes are taken.
    static bool handleOpenURL(const QUrl &url);
    static bool isInstalled(Platform platform);
    // The answer arrives on a later turn of the main loop, as an app's return would.
    static void authorize(const AuthRequest &request, AuthCompletion completion);
    static void share(ShareTarget target, const ShareMessage &message, ShareCompletion completion);

    // What the apps answer from now on (until clearRecords).
    static void setInstalled(Platform platform, bool installed);
    static void setAuthAnswer(Platform platform, const AuthAnswer &answer);
    static void setShareAnswer(Platform platform, const ShareAnswer &answer);

    static QList<QPair<Platform, QString>> registrations();
    static QList<QUrl> handedUrls();
    static QList<AuthRequest> authRequests();
    static QList<ShareRecord> shares();
    // Forgets the records and the answers set.
    static void clearRecords();
};

} // namespace platform
