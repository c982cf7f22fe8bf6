/*
 * Sends the second WeChat sign-in query, which needs the token and openid from WXTokenRequest's
 * reply, and maps the answer to a WXUserInfo.
 */
#include "account/WXUserInfoRequest.h"

#include "account/SocialOpenApi.h"

QString WXUserInfoRequest::requestServerHost() {
    return SocialOpenApi::wechatHost();
}

void WXUserInfoRequest::userInfoWithParam(
    const WXUserInfoParam &param, std::function<void(const std::optional<WXUserInfo> &)> success,
    QZNetworkProxy::Failure failure) {
    requestWithParam<WXUserInfoRequest, WXUserInfo>(param, nullptr, std::move(success),
                                                    std::move(failure));
}
