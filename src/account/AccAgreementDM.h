#pragma once

#include "platform/model/RecordTraits.h"

// A server-edited page: a web address (`link_type` 2, in `param`) or HTML (3, in `content`).
struct AccAgreementDM {
    QString id;
    QString action_id;
    QString content;
    QString param;
    QString remark;
    QString title;
    QString type;
    qint64 link_type = 0;

    static constexpr qint64 kLinkAddress = 2;
    static constexpr qint64 kLinkHtml = 3;
};
BOOST_DESCRIBE_STRUCT(AccAgreementDM, (),
                      (id, action_id, content, param, remark, title, type, link_type))
