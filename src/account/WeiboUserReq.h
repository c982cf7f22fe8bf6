#pragma once

#include "account/WeiboUserInfo.h"
#include "account/WeiboUserParam.h"
#include "kit/net/QZBaseRequest.h"

// Weibo's user query: a GET with the record's fields as query fields.
class WeiboUserReq : public QZBaseRequest {
public:
    static QString requestServerHost();
    static QString requestApiPath() { return QStringLiteral("/2/users/show.json"); }
    static int requestMethod() { return kQZMethodGet; }

    // success: the reply mapped by key name (none when it is not JSON); failure: the transport
    // error. Both on the main thread.
    static void userInfoWithParam(const WeiboUserParam &param,
                                  std::function<void(const std::optional<WeiboUserInfo> &)> success,
                                  QZNetworkProxy::Failure failure);
};
