/*
 * Carries the user id and session token of a login; the token string sits two levels down, at
 * `data.token.token`, beside its times.
 */
#pragma once

#include "kit/net/BaseResponse.h"

struct AccLoginToken {
    QString token;
    QString end_time;
    QString start_time;
};
BOOST_DESCRIBE_STRUCT(AccLoginToken, (), (token, end_time, start_time))

struct AccSigninResult {
    QString uid;
    AccLoginToken token;
};
BOOST_DESCRIBE_STRUCT(AccSigninResult, (), (uid, token))

// The reply of every login.
struct AccSigninResp : BaseResponse {
    AccSigninResult data;
};
BOOST_DESCRIBE_STRUCT(AccSigninResp, (BaseResponse), (data))
