#pragma once

#include "kit/net/BaseResponse.h"
#include "profile/messages/MessageDM.h"

// The user's number of unread messages; the list does not read it.
struct MessageUnreadDM {
    qint64 all_no_readnum = 0;
};
BOOST_DESCRIBE_STRUCT(MessageUnreadDM, (), (all_no_readnum))

// A page of messages; more rows exist while fewer than `total_pages` are held.
struct MessageListDM {
    MessageUnreadDM read_data;
    qint64 total_pages = 0;
    QList<MessageDM> list;
};
BOOST_DESCRIBE_STRUCT(MessageListDM, (), (read_data, total_pages, list))

// The reply of "notice/notice-api/index" and "notice/notice-api/set-read".
struct MessageResp : BaseResponse {
    MessageListDM data;
};
BOOST_DESCRIBE_STRUCT(MessageResp, (BaseResponse), (data))
