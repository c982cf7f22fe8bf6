#pragma once

#include "account/WXRefreshTokenParam.h"
#include "account/WXRefreshTokenResp.h"
#include "kit/net/QZBaseRequest.h"

// WeChat's token refresh query: a GET with the record's fields as query fields.
class WXRefreshTokenReq : public QZBaseRequest {
public:
    static QString requestServerHost();
    static QString requestApiPath() { return QStringLiteral("sns/oauth2/refresh_token"); }
    static int requestMethod() { return kQZMethodGet; }

    // success: the reply mapped by key name (none when it is not JSON); failure: the transport
    // error. Both on the main thread.
    static void
    refreshTokenWithParam(const WXRefreshTokenParam &param,
                          std::function<void(const std::optional<WXRefreshTokenResp> &)> success,
                          QZNetworkProxy::Failure failure);
};
