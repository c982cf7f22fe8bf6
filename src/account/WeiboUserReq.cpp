/*
 * Sends the Weibo user query to the Weibo root, not the WeChat one its sibling requests use, and
 * maps the answer to a WeiboUserInfo.
 */
#include "account/WeiboUserReq.h"

#include "account/SocialOpenApi.h"

QString WeiboUserReq::requestServerHost() {
    return SocialOpenApi::weiboHost();
}

void WeiboUserReq::userInfoWithParam(
    const WeiboUserParam &param, std::function<void(const std::optional<WeiboUserInfo> &)> success,
    QZNetworkProxy::Failure failure) {
    requestWithParam<WeiboUserReq, WeiboUserInfo>(param, nullptr, std::move(success),
                                                  std::move(failure));
}
