#pragma once

#include "account/WXUserInfo.h"
#include "account/WXUserInfoParam.h"
#include "kit/net/QZBaseRequest.h"

// WeChat's user-info query: a GET with the record's fields as query fields.
class WXUserInfoRequest : public QZBaseRequest {
public:
    static QString requestServerHost();
    static QString requestApiPath() { return QStringLiteral("/sns/userinfo"); }
    static int requestMethod() { return kQZMethodGet; }

    // success: the reply mapped by key name (none when it is not JSON); failure: the transport
    // error. Both on the main thread.
    static void userInfoWithParam(const WXUserInfoParam &param,
                                  std::function<void(const std::optional<WXUserInfo> &)> success,
                                  QZNetworkProxy::Failure failure);
};
