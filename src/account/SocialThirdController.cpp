#include "account/SocialThirdController.h"

#include "BuildSettings.h"
#include "platform/services/SocialShare.h"

namespace {
// The package's code for an app that cannot authorise (WeChat is not on this machine).
constexpr int kWechatUnsupported = -5;
} // namespace

void SocialThirdController::registerThird() {
    using platform::SocialShare;
    SocialShare::registerApp(SocialShare::Platform::QQ, QString::fromUtf8(build::kQqAppId));
    SocialShare::registerApp(SocialShare::Platform::Weibo, QString::fromUtf8(build::kWeiboAppKey));
    SocialShare::registerApp(SocialShare::Platform::WeChat, QString::fromUtf8(build::kWechatAppId));
}

bool SocialThirdController::handleOpenURL(const QUrl &url) {
    return platform::SocialShare::handleOpenURL(url);
}

void SocialThirdController::authWechatSuccess(std::function<void(const WXUserInfo &)> success,
                                              std::function<void(const QString &)> failure) {
    Q_UNUSED(success)
    if (failure)
        failure(wechatErrorCode(kWechatUnsupported));
}

QString SocialThirdController::wechatErrorCode(int code) {
    switch (code) {
    case -2:
        return QStringLiteral("您已取消操作");
    case -3:
        return QStringLiteral("发送失败");
    case -4:
        return QStringLiteral("微信授权失败");
    case -5:
        return QStringLiteral("微信不支持");
    default:
        return QStringLiteral("未知错误");
    }
}
