#pragma once

#include <QString>

// The roots of the WeChat and Weibo open APIs. The app secret and the authorisation code travel
// to them, so a root is taken only over https; a development build also takes a loopback host
// (the sample service plays both APIs) and lets the environment move them there
// (BREVAN_WECHAT_API_URL / BREVAN_WEIBO_API_URL, else BREVAN_BASE_URL). Any other root gives an
// empty host, and the call fails before anything is sent.
class SocialOpenApi {
public:
    static QString wechatHost();
    static QString weiboHost();

    // The root taken from an environment value and a build setting.
    static QString resolveHost(const QString &environment, const QString &setting,
                               bool developmentBuild);
};
