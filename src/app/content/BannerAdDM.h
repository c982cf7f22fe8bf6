#pragma once

#include "kit/net/BaseResponse.h"

// One banner of a slot. `seat_id` is the banner's own slot; an item that a banner opens names
// its slot in `sed_id`.
struct BannerAdDM {
    QString id;
    QString name;
    QString img_url;
    QString content;
    QString create_time;
    QString update_time;
    QString param; // web address (2), item id (3) or card id (4)
    QString remark;
    qint64 seat_id = 0;
    qint64 sort = 0;
    qint64 status = 0;
    qint64 type = 0;
    qint64 show_type = 0; // 2 web page, 3 information item, 4 card, 5 HTML page
    QString sed_id;

    static constexpr qint64 kShowWebPage = 2;
    static constexpr qint64 kShowInformation = 3;
    static constexpr qint64 kShowCard = 4;
    static constexpr qint64 kShowHtml = 5;
};
BOOST_DESCRIBE_STRUCT(BannerAdDM, (),
                      (id, name, img_url, content, create_time, update_time, param, remark, seat_id,
                       sort, status, type, show_type, sed_id))

struct BannerAdList {
    qint64 total_pages = 0;
    QList<BannerAdDM> list;
};
BOOST_DESCRIBE_STRUCT(BannerAdList, (), (total_pages, list))

struct BannerAdResp : BaseResponse {
    BannerAdList data;
};
BOOST_DESCRIBE_STRUCT(BannerAdResp, (BaseResponse), (data))
