#include "account/SocialOpenApi.h"

#include "BuildSettings.h"

namespace {

QString hostOf(const char *variable, const char *setting) {
    QString host = qEnvironmentVariable(variable);
    if (host.isEmpty())
        host = qEnvironmentVariable("BREVAN_BASE_URL");
    return host.isEmpty() ? QString::fromUtf8(setting) : host;
}

} // namespace

QString SocialOpenApi::wechatHost() {
    return hostOf("BREVAN_WECHAT_API_URL", build::kWechatApiUrl);
}

QString SocialOpenApi::weiboHost() {
    return hostOf("BREVAN_WEIBO_API_URL", build::kWeiboApiUrl);
}
