#pragma once

#include <QString>

// The roots of the WeChat and Weibo open APIs: the build settings, unless the environment moves
// them (BREVAN_WECHAT_API_URL / BREVAN_WEIBO_API_URL, else BREVAN_BASE_URL: the development
// service plays both there).
class SocialOpenApi {
public:
    static QString wechatHost();
    static QString weiboHost();
};
