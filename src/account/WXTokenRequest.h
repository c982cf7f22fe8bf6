#pragma once

#include "account/WXTokenParam.h"
#include "account/WXTokenResponse.h"
#include "kit/net/QZBaseRequest.h"

// WeChat's code-to-token query: a GET with the record's fields as query fields.
class WXTokenRequest : public QZBaseRequest {
public:
    static QString requestServerHost();
    static QString requestApiPath() { return QStringLiteral("/sns/oauth2/access_token"); }
    static int requestMethod() { return kQZMethodGet; }

    // success: the reply mapped by key name (none when it is not JSON); failure: the transport
    // error. Both on the main thread.
    static void
    accessTokenWithParam(const WXTokenParam &param,
                         std::function<void(const std::optional<WXTokenResponse> &)> success,
                         QZNetworkProxy::Failure failure);
};
