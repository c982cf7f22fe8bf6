#include "account/SocialThirdController.h"

#include "BuildSettings.h"
#include "account/AccountLog.h"
#include "account/SocialShareView.h"
#include "account/WXTokenRequest.h"
#include "account/WXUserInfoRequest.h"
#include "account/WeiboUserReq.h"
#include "platform/ui/screens/Window.h"

#include <QBuffer>
#include <QJsonDocument>

namespace {

using platform::SocialShare;

const QString kNetworkFailure = QStringLiteral("网络不给力，请稍后重试");
// The WeChat and Weibo codes of a refused authorisation; a refused exchange reads the same.
constexpr int kWechatAuthDenied = -4;
// Both constants must keep matching a case in the tables below: -4 gives 微信授权失败 in
// wechatErrorCode, and -3 gives 微博授权失败 in weiboErrorCode.
constexpr int kWeiboAuthDenied = -3;

// Calling an empty std::function throws, so the sign-in paths report their errors through this
// check.
void fail(const SocialThirdController::Failure &failure, const QString &message) {
    if (failure)
        failure(message);
}

// An answer's values for the log, without the code and the tokens it carries.
QString loggable(QVariantMap values) {
    // Works on its own copy of the map. Keys are compared in lower case, so both `access_token`
    // and `accessToken` are dropped, while `code` must match in full and a key such as `errcode`
    // stays. erase already returns the next position, so the iterator advances only when an entry
    // is kept.
    for (auto it = values.begin(); it != values.end();) {
        const QString key = it.key().toLower();
        if (key == u"code" || key.contains(u"token"))
            it = values.erase(it);
        else
            ++it;
    }
    return QString::fromUtf8(QJsonDocument::fromVariant(values).toJson(QJsonDocument::Indented));
}

void logRefusal(const char *title, const QString &first, const QString &second) {
    qCDebug(lcAccount).noquote()
        << QStringLiteral("%1:\n%2\n%3").arg(QString::fromUtf8(title), first, second);
}

// The error table comes in as a plain function, which lets all targets share this one path. A
// success carries an empty message; a WeChat answer with code -2 arrives as false with 您已取消操作.
void share(SocialShare::ShareTarget target, const SocialThirdController::ShareMessage &message,
           SocialThirdController::ShareCompleted completed, QString (*errorText)(int)) {
    SocialShare::share(
        target, message,
        [completed = std::move(completed), errorText](const SocialShare::ShareAnswer &answer) {
            if (!completed)
                return;
            if (answer.success)
                completed(true, QString());
            else
                completed(false, errorText(answer.errorCode));
        });
}

QByteArray pngOf(const QImage &image) {
    QByteArray bytes;
    // A null image gives an empty array, so a link can be shared without a thumbnail.
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void SocialThirdController::registerThird() {
    SocialShare::registerApp(SocialShare::Platform::QQ, QString::fromUtf8(build::kQqAppId));
    SocialShare::registerApp(SocialShare::Platform::Weibo, QString::fromUtf8(build::kWeiboAppKey));
    SocialShare::registerApp(SocialShare::Platform::WeChat, QString::fromUtf8(build::kWechatAppId));
}

bool SocialThirdController::handleOpenURL(const QUrl &url) {
    return SocialShare::handleOpenURL(url);
}

bool SocialThirdController::isWeixinInstalled() {
    return SocialShare::isInstalled(SocialShare::Platform::WeChat);
}

bool SocialThirdController::isQQInstalled() {
    return SocialShare::isInstalled(SocialShare::Platform::QQ);
}

bool SocialThirdController::isWeiboInstalled() {
    return SocialShare::isInstalled(SocialShare::Platform::Weibo);
}

// The three tables are not interchangeable, as a number's meaning depends on the platform: -3 is a
// failed send here but a refused authorisation for Weibo, and -4 is a refused authorisation here
// but a cancel for QQ. A code without a case reads as an unknown error.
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

QString SocialThirdController::QQErrorCode(int code) {
    // The conditional binds more loosely than ||, so -1 and -4 both give the cancel text and any
    // other code the general one.
    return code == -1 || code == -4 ? QStringLiteral("您已取消操作") : QStringLiteral("操作失败");
}

QString SocialThirdController::weiboErrorCode(int code) {
    switch (code) {
    case -1:
        return QStringLiteral("您已取消操作");
    case -2:
        return QStringLiteral("发送失败");
    case -3:
        return QStringLiteral("微博授权失败");
    case -8:
        return QStringLiteral("微博分享失败");
    default:
        return QStringLiteral("未知错误");
    }
}

// The callbacks move into the lambda because the answer may arrive after this method has returned.
// A refusal ends here with the package's own code; otherwise wxUserInfoWithCode takes over and
// reports the outcome.
void SocialThirdController::authWechatSuccess(std::function<void(const WXUserInfo &)> success,
                                              Failure failure) {
    SocialShare::authorize(
        {SocialShare::Platform::WeChat, QStringLiteral("snsapi_userinfo"), {}},
        [success = std::move(success),
         failure = std::move(failure)](const SocialShare::AuthAnswer &answer) {
            if (!answer.success) {
                logRefusal("微信登录失败", answer.message, QString::number(answer.errorCode));
                fail(failure, wechatErrorCode(answer.errorCode));
                return;
            }
            QString code = answer.values.value(QStringLiteral("code")).toString();
            // A missing key yields an empty string, which is what triggers the fallback. Whichever
            // value is found goes out as the `code` of the token query.
            if (code.isEmpty())
                code = answer.values.value(QStringLiteral("access_token")).toString();
            qCDebug(lcAccount).noquote() << "微信登录成功:\n" + loggable(answer.values);
            wxUserInfoWithCode(code, success, failure);
        });
}

// Runs two requests in a row, the second from inside the first one's success handler, because the
// user query needs the token and openid of the first reply. Each path through the handlers ends in
// either success or failure, not both.
void SocialThirdController::wxUserInfoWithCode(const QString &code,
                                               std::function<void(const WXUserInfo &)> success,
                                               Failure failure) {
    WXTokenParam param;
    param.grant_type = QStringLiteral("authorization_code");
    param.secret = QString::fromUtf8(build::kWechatAppSecret);
    param.appid = QString::fromUtf8(build::kWechatAppId);
    param.code = code;
    // Serves both requests. It holds its own copy of the failure callback, and the inner lambda
    // copies it again for the second request. The error's details are dropped in favour of the
    // common network text.
    auto networkFailure = [failure](const QZError &) { fail(failure, kNetworkFailure); };
    WXTokenRequest::accessTokenWithParam(
        param,
        [success, failure, networkFailure](const std::optional<WXTokenResponse> &token) {
            // No value means that the reply could not be read as JSON; the visitor sees the same
            // text as for a lost connection.
            if (!token)
                return fail(failure, kNetworkFailure);
            // A refused code comes back as WeChat's error in place of the token.
            if (token->errcode != 0 || token->access_token.isEmpty() || token->openid.isEmpty()) {
                // The API's own code and message go only to the log. Its codes are not those of
                // the package: an errcode of 40029 passed to wechatErrorCode would read as an
                // unknown error, so the fixed code for a refused authorisation is used.
                logRefusal("微信登录失败", token->errmsg, QString::number(token->errcode));
                return fail(failure, wechatErrorCode(kWechatAuthDenied));
            }
            WXUserInfoParam user;
            user.access_token = token->access_token;
            user.openid = token->openid;
            WXUserInfoRequest::userInfoWithParam(
                user,
                [success, failure](const std::optional<WXUserInfo> &info) {
                    if (!info)
                        return fail(failure, kNetworkFailure);
                    // WXUserInfo has no error fields, so a refused user query shows itself only by
                    // the missing openid.
                    if (info->openid.isEmpty())
                        return fail(failure, wechatErrorCode(kWechatAuthDenied));
                    if (success)
                        success(*info);
                },
                networkFailure);
        },
        networkFailure);
}

void SocialThirdController::authQQSuccess(std::function<void(const QString &)> success,
                                          Failure failure) {
    SocialShare::authorize(
        {SocialShare::Platform::QQ, QStringLiteral("get_user_info"), {}},
        [success = std::move(success),
         failure = std::move(failure)](const SocialShare::AuthAnswer &answer) {
            if (!answer.success) {
                logRefusal("QQ登录失败", QString::number(answer.errorCode), answer.message);
                fail(failure, QQErrorCode(answer.errorCode));
                return;
            }
            qCDebug(lcAccount).noquote() << "QQ登录成功:\n" + loggable(answer.values);
            // QQ needs no web request after the consent, as the openid is part of the answer
            // itself.
            if (success)
                success(answer.values.value(QStringLiteral("openid")).toString());
        });
}

// Unlike the other two sign-ins, this one passes a redirect URL from the build settings. The
// answer's token and user id then go to wbUserInfoWithToken, which makes the one web request.
void SocialThirdController::authWeiboSuccess(std::function<void(const QString &)> success,
                                             Failure failure) {
    SocialShare::authorize(
        {SocialShare::Platform::Weibo, QStringLiteral("all"),
         QString::fromUtf8(build::kWeiboRedirectUrl)},
        [success = std::move(success),
         failure = std::move(failure)](const SocialShare::AuthAnswer &answer) {
            if (!answer.success) {
                logRefusal("微博登录失败", answer.message, QString::number(answer.errorCode));
                fail(failure, weiboErrorCode(answer.errorCode));
                return;
            }
            qCDebug(lcAccount).noquote() << "微博登录成功:\n" + loggable(answer.values);
            // These keys are spelled `accessToken` and `userID`, unlike the `access_token` read
            // for WeChat; a misspelt key would not fail here but give an empty string.
            wbUserInfoWithToken(answer.values.value(QStringLiteral("accessToken")).toString(),
                                answer.values.value(QStringLiteral("userID")).toString(), success,
                                failure);
        });
}

void SocialThirdController::wbUserInfoWithToken(const QString &accessToken, const QString &userID,
                                                std::function<void(const QString &)> success,
                                                Failure failure) {
    WeiboUserParam param;
    param.access_token = accessToken;
    param.uid = userID;
    WeiboUserReq::userInfoWithParam(
        param,
        [success, failure](const std::optional<WeiboUserInfo> &user) {
            if (!user)
                return fail(failure, kNetworkFailure);
            // A refused token comes back as Weibo's error in place of the user.
            if (user->error_code != 0 || user->screen_name.isEmpty()) {
                // `error_code` stays 0 when the reply does not carry it, so the empty screen name
                // is what catches a reply that has neither an error code nor a user.
                logRefusal("微博登录失败", user->error, QString::number(user->error_code));
                return fail(failure, weiboErrorCode(kWeiboAuthDenied));
            }
            if (success)
                success(user->screen_name);
        },
        [failure](const QZError &) { fail(failure, kNetworkFailure); });
}

void SocialThirdController::shareWebLink(const QString &link, const QString &title,
                                         const QImage &thumbnail, ShareCompleted completed) {
    ui::Window *window = ui::Window::keyWindow();
    if (!window)
        return;
    auto *sheet = new SocialShareView;
    // The thumbnail is encoded now, not at the tap, so the handler keeps PNG bytes and does not
    // need the image any more. It owns copies of the link and title too, since it runs after this
    // method has returned.
    sheet->shareOperate = [link, title, png = pngOf(thumbnail),
                           completed = std::move(completed)](int shareType) {
        ShareMessage message;
        message.title = title;
        message.link = link;
        message.imageData = png;
        switch (shareType) {
        case SocialShareDM::kWXFriend:
            message.description = QStringLiteral("");
            return shareWXFriend(message, completed);
        case SocialShareDM::kWXTimeline:
            message.description = QStringLiteral("");
            return shareWXTimeline(message, completed);
        case SocialShareDM::kQQFriend:
            message.description = QStringLiteral("");
            return shareQQFriend(message, completed);
        case SocialShareDM::kQQZone:
            message.description = QStringLiteral("");
            return shareQQZone(message, completed);
        // The sheet's own list has no Weibo entry, so this case comes into play only when
        // setupData gains one.
        case SocialShareDM::kWeibo:
            return shareWeibo(message, completed);
        default:
            return;
        }
    };
    // Shown last, so the handler is in place before a target can be tapped.
    sheet->show(window);
}

// This and the next four methods each pair a target with its platform's error table. The pair must
// match: a QQ cancel of -4 read through wechatErrorCode would appear as a refused authorisation.
void SocialThirdController::shareWXFriend(const ShareMessage &message, ShareCompleted completed) {
    share(SocialShare::ShareTarget::WeChatSession, message, std::move(completed), &wechatErrorCode);
}

void SocialThirdController::shareWXTimeline(const ShareMessage &message, ShareCompleted completed) {
    share(SocialShare::ShareTarget::WeChatTimeline, message, std::move(completed),
          &wechatErrorCode);
}

void SocialThirdController::shareQQFriend(const ShareMessage &message, ShareCompleted completed) {
    share(SocialShare::ShareTarget::QQFriend, message, std::move(completed), &QQErrorCode);
}

void SocialThirdController::shareQQZone(const ShareMessage &message, ShareCompleted completed) {
    share(SocialShare::ShareTarget::QQZone, message, std::move(completed), &QQErrorCode);
}

// Code -8 has a text of its own only in Weibo's table; the WeChat one would call it unknown.
void SocialThirdController::shareWeibo(const ShareMessage &message, ShareCompleted completed) {
    share(SocialShare::ShareTarget::Weibo, message, std::move(completed), &weiboErrorCode);
}
