/*
 * Sends the query that trades an authorisation code for a token, and passes the caller's callbacks
 * on to the base class, which runs them.
 */
#include "account/WXTokenRequest.h"

#include "account/SocialOpenApi.h"

QString WXTokenRequest::requestServerHost() {
    return SocialOpenApi::wechatHost();
}

void WXTokenRequest::accessTokenWithParam(
    const WXTokenParam &param, std::function<void(const std::optional<WXTokenResponse> &)> success,
    QZNetworkProxy::Failure failure) {
    requestWithParam<WXTokenRequest, WXTokenResponse>(param, nullptr, std::move(success),
                                                      std::move(failure));
}
