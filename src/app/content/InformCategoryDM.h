#pragma once

#include "app/content/ContentId.h"
#include "app/content/PageResult.h"
#include "kit/net/BaseResponse.h"

// One category of a slot: a grid entry, a tab, a channel.
struct InformCategoryDM {
    QString id;
    QString name;
    QString remark;
    QString pid;
    qint64 level = 0;
    qint64 sort = 0;
    QString img_url;
    QString logo_url;
    QString seat_id;
    QString rgb_code;
    QString link_name;
    QString link_url;
    qint64 is_en = 0;
    QString type; // "1" outside address, "2" web page, "3" native screen
    qint64 show_type = 0;
    QString background;
    QString title;
    QString param;
    QString content;
    QString url;

    // The integer forms sent as a sub-category request's `pid` and a list request's `seat_id`.
    qint64 idValue() const { return ContentId::leadingInteger(id); }
    qint64 seatIdValue() const { return ContentId::leadingInteger(seat_id); }
};
BOOST_DESCRIBE_STRUCT(InformCategoryDM, (),
                      (id, name, remark, pid, level, sort, img_url, logo_url, seat_id, rgb_code,
                       link_name, link_url, is_en, type, show_type, background, title, param,
                       content, url))

struct InformCategoryResult : PageResult {
    QList<InformCategoryDM> list;
};
BOOST_DESCRIBE_STRUCT(InformCategoryResult, (PageResult), (list))

struct InformCategoryResponse : BaseResponse {
    InformCategoryResult data;
};
BOOST_DESCRIBE_STRUCT(InformCategoryResponse, (BaseResponse), (data))
