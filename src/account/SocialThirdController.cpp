#include "account/SocialThirdController.h"

#include "BuildSettings.h"
#include "platform/services/SocialShare.h"

void SocialThirdController::registerThird() {
    using platform::SocialShare;
    SocialShare::registerApp(SocialShare::Platform::QQ, QString::fromUtf8(build::kQqAppId));
    SocialShare::registerApp(SocialShare::Platform::Weibo, QString::fromUtf8(build::kWeiboAppKey));
    SocialShare::registerApp(SocialShare::Platform::WeChat, QString::fromUtf8(build::kWechatAppId));
}

bool SocialThirdController::handleOpenURL(const QUrl &url) {
    return platform::SocialShare::handleOpenURL(url);
}
