/*
 * Sends the WeChat token refresh query to the root that SocialOpenApi gives, naming its own class
 * as a template argument so the base can use its static settings.
 */
#include "account/WXRefreshTokenReq.h"

#include "account/SocialOpenApi.h"

QString WXRefreshTokenReq::requestServerHost() {
    return SocialOpenApi::wechatHost();
}

void WXRefreshTokenReq::refreshTokenWithParam(
    const WXRefreshTokenParam &param,
    std::function<void(const std::optional<WXRefreshTokenResp> &)> success,
    QZNetworkProxy::Failure failure) {
    requestWithParam<WXRefreshTokenReq, WXRefreshTokenResp>(param, nullptr, std::move(success),
                                                            std::move(failure));
}
