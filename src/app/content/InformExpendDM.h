#pragma once

#include "app/content/ContentId.h"
#include "app/content/PageResult.h"
#include "kit/net/BaseResponse.h"

// One category link of a card; nothing reads it.
struct InformExpendCateDM {
    QString id;
    QString name;
    QString pid;
    QString seat_id;
    QString is_en;
};
BOOST_DESCRIBE_STRUCT(InformExpendCateDM, (), (id, name, pid, seat_id, is_en))

// One consumption card of a list.
struct InformExpendDM {
    QString id;
    QString cate_id;
    QString name;
    QString img_url;
    QString content;
    QString sort;
    QString remark;
    QString start_time;
    QString end_time;
    QString p_id;
    QString c_id;
    QString d_id;
    QString address;
    QString longitude;
    QString latitude;
    QString phone;
    QList<InformExpendCateDM> cate;
    bool is_collect = false; // the user has received the card

    // The integer form the card detail request sends.
    qint64 idValue() const { return ContentId::leadingInteger(id); }
};
BOOST_DESCRIBE_STRUCT(InformExpendDM, (),
                      (id, cate_id, name, img_url, content, sort, remark, start_time, end_time,
                       p_id, c_id, d_id, address, longitude, latitude, phone, cate, is_collect))

struct InformExpendResult : PageResult {
    QList<InformExpendDM> list;
};
BOOST_DESCRIBE_STRUCT(InformExpendResult, (PageResult), (list))

struct InformExpendResponse : BaseResponse {
    InformExpendResult data;
};
BOOST_DESCRIBE_STRUCT(InformExpendResponse, (BaseResponse), (data))
