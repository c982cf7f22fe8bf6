/*
 * Models the reply to an item detail request, from the response down to the single item a screen
 * shows. The fields are mostly texts, with numbers for the coordinates and the is_ flags, and
 * idValue() converts the text id when a number is needed.
 */
#pragma once

#include "app/content/ContentId.h"
#include "kit/net/BaseResponse.h"

#include <optional>

// The detail of one information item.
struct InformDetailsDM {
    QString id;
    QString title;
    QString img_url;
    QString content;
    QString url;
    QString type;
    QString sort;
    QString create_time;
    QString read_num;
    QString collect_num;
    QString remark;
    QString param;
    QString start_time;
    QString end_time;
    QString p_id;
    QString c_id;
    QString d_id;
    QString address;
    QString phone;
    QString fax;
    QString email;
    double longitude = 0.0;
    double latitude = 0.0;
    QString background;
    QString cash;
    qint64 is_read = 0;
    qint64 is_support = 0;
    qint64 is_collect = 0; // 1: the user has saved the item
    QString company;
    QString area;
    QString logo_url;
    QString wsb_url;
    QString close;

    // Computed on each call, so it follows changes to id; an empty or non-numeric id gives 0.
    qint64 idValue() const { return ContentId::leadingInteger(id); }
};
// Keep this list in step with the fields above, as Boost.Describe reports just the members named
// here.
BOOST_DESCRIBE_STRUCT(InformDetailsDM, (),
                      (id, title, img_url, content, url, type, sort, create_time, read_num,
                       collect_num, remark, param, start_time, end_time, p_id, c_id, d_id, address,
                       phone, fax, email, longitude, latitude, background, cash, is_read,
                       is_support, is_collect, company, area, logo_url, wsb_url, close))

// `data` is a list; the detail screens show its first element.
struct InformDetailsResponse : BaseResponse {
    // The items sit directly in data, with no result struct between as in the card detail.
    QList<InformDetailsDM> data;

    // An empty list gives nullopt rather than a default item, so a reply without items can be told
    // apart.
    std::optional<InformDetailsDM> firstDetail() const {
        if (data.isEmpty())
            return std::nullopt;
        return data.first();
    }
};
BOOST_DESCRIBE_STRUCT(InformDetailsResponse, (BaseResponse), (data))
