#pragma once

#include "kit/net/BaseResponse.h"

// One system message. `link_type` says how a tap opens it: 1 the plain message screen, 2 the
// web address `param`, 3 the HTML `content`; any other value opens nothing.
struct MessageDM {
    QString title;
    QString type;
    QString notice_id;
    QString content;
    QString param;
    QString remark;
    QString create_time;
    QString update_time;
    bool is_read = false;
    qint64 link_type = 0;

    static constexpr qint64 kLinkPlain = 1;
    static constexpr qint64 kLinkAddress = 2;
    static constexpr qint64 kLinkHtml = 3;
};
BOOST_DESCRIBE_STRUCT(MessageDM, (),
                      (title, type, notice_id, content, param, remark, create_time, update_time,
                       is_read, link_type))
