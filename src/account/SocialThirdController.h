#pragma once

#include "account/WXUserInfo.h"
#include "platform/services/SocialShare.h"

#include <QImage>
#include <QUrl>
#include <functional>

// The app's one door to the social-sharing package: its identities with the WeChat, QQ and
// Weibo apps, the hand-over of the URLs it is opened with, sign-in and sharing. Callbacks may
// be empty; a given one runs once, on the main thread.
class SocialThirdController {
public:
    using Failure = std::function<void(const QString &message)>;
    using ShareMessage = platform::SocialShare::ShareMessage;
    using ShareCompleted = std::function<void(bool success, const QString &message)>;

    static void registerThird();
    static bool handleOpenURL(const QUrl &url);

    static bool isWeixinInstalled();
    static bool isQQInstalled();
    static bool isWeiboInstalled();

    // The visitor's texts for the error codes the package reports, per platform.
    static QString wechatErrorCode(int code);
    static QString QQErrorCode(int code);
    static QString weiboErrorCode(int code);

    // WeChat sign-in: the app's consent, then the code exchanged for the WeChat user.
    static void authWechatSuccess(std::function<void(const WXUserInfo &)> success, Failure failure);
    // QQ sign-in: success gets the QQ openid.
    static void authQQSuccess(std::function<void(const QString &openid)> success, Failure failure);
    // Weibo sign-in: success gets the user's screen name.
    static void authWeiboSuccess(std::function<void(const QString &screenName)> success,
                                 Failure failure);
    // The WeChat exchange alone: code -> token -> user.
    static void wxUserInfoWithCode(const QString &code,
                                   std::function<void(const WXUserInfo &)> success,
                                   Failure failure);
    // The Weibo user query alone; success gets the screen name.
    static void wbUserInfoWithToken(const QString &accessToken, const QString &userID,
                                    std::function<void(const QString &screenName)> success,
                                    Failure failure);

    // Shows the share sheet; a tapped target shares the link with its title and thumbnail.
    static void shareWebLink(const QString &link, const QString &title, const QImage &thumbnail,
                             ShareCompleted completed);
    static void shareWXFriend(const ShareMessage &message, ShareCompleted completed);
    static void shareWXTimeline(const ShareMessage &message, ShareCompleted completed);
    static void shareQQFriend(const ShareMessage &message, ShareCompleted completed);
    static void shareQQZone(const ShareMessage &message, ShareCompleted completed);
    static void shareWeibo(const ShareMessage &message, ShareCompleted completed);
};
