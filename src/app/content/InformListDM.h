#pragma once

#include "app/content/ContentId.h"
#include "app/content/PageResult.h"
#include "kit/net/BaseResponse.h"

#include <QJsonValue>

// One category link of an information item; nothing reads it, `cate` is kept as it comes.
struct InformListInCateDM {
    QString cate_id;
    QString inid;
    QJsonValue cate;
};
BOOST_DESCRIBE_STRUCT(InformListInCateDM, (), (cate_id, inid, cate))

// One information item of a list (also the rows of the search results, cards included).
struct InformListDM {
    QString id;
    QString title;
    QString img_url;
    QString content;
    QString url;
    QString create_time;
    QString type;
    qint64 show_type = 0;
    QString sort;
    QString read_num;
    QString collect_num;
    QString remark;
    QString param;
    QString background;
    QList<InformListInCateDM> inCate;
    qint64 is_read = 0;
    qint64 is_support = 0;
    qint64 is_collect = 0;
    QString company;
    QString start_time;
    QString end_time;
    QString name;
    QString address;
    QString cash;
    QString area;
    QString phone;
    QString seat_id;
    QString cate_name;

    // The integer forms that favourite and card requests send.
    qint64 idValue() const { return ContentId::leadingInteger(id); }
    qint64 seatIdValue() const { return ContentId::leadingInteger(seat_id); }
};
BOOST_DESCRIBE_STRUCT(InformListDM, (),
                      (id, title, img_url, content, url, create_time, type, show_type, sort,
                       read_num, collect_num, remark, param, background, inCate, is_read,
                       is_support, is_collect, company, start_time, end_time, name, address, cash,
                       area, phone, seat_id, cate_name))

struct InformListResult {
    qint64 total_pages = 0;
    QList<InformListDM> list;

    // Whether a list that holds `heldRows` rows after this reply offers more.
    bool offersMoreRows(qsizetype heldRows) const {
        return PageResult::offersMoreRows(heldRows, total_pages);
    }
};
BOOST_DESCRIBE_STRUCT(InformListResult, (), (total_pages, list))

struct InformListResponse : BaseResponse {
    InformListResult data;
};
BOOST_DESCRIBE_STRUCT(InformListResponse, (BaseResponse), (data))
