/*
 * Models the reply that lists an item's follow-up links, with the paging fields inherited from
 * PageResult.
 */
#pragma once

#include "app/content/PageResult.h"
#include "kit/net/BaseResponse.h"

// One follow-up link of an item; `url` is opened percent-escaped.
struct InformFollowDM {
    QString id;
    QString title;
    QString img_url;
    QString url;
    QString sort;
};
BOOST_DESCRIBE_STRUCT(InformFollowDM, (), (id, title, img_url, url, sort))

struct InformFollowResult : PageResult {
    QList<InformFollowDM> list;
};
// PageResult is named as a base so that its described members are reachable along with the list.
BOOST_DESCRIBE_STRUCT(InformFollowResult, (PageResult), (list))

struct InformFollowResponse : BaseResponse {
    InformFollowResult data;
};
BOOST_DESCRIBE_STRUCT(InformFollowResponse, (BaseResponse), (data))
