#pragma once

#include "account/WXUserInfo.h"

#include <QUrl>
#include <functional>

// The app's identities with the social apps and the hand-over of the URLs it is opened with.
class SocialThirdController {
public:
    static void registerThird();
    static bool handleOpenURL(const QUrl &url);

    // WeChat sign-in: success gets the WeChat user, failure the visitor's message.
    static void authWechatSuccess(std::function<void(const WXUserInfo &)> success,
                                  std::function<void(const QString &)> failure);
    // The visitor's text for a WeChat error code.
    static QString wechatErrorCode(int code);
};
