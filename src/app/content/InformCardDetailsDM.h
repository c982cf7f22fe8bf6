/*
 * Models the reply to a card detail request as nested structs: the response holds a result, the
 * result a list, and firstDetail() picks the card to show.
 */
#pragma once

#include "kit/net/BaseResponse.h"

#include <optional>

// The detail of one consumption card, with its code.
struct InformCardDetailsDM {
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
    double longitude = 0.0;
    double latitude = 0.0;
    QString phone;
    qint64 is_collect = 0; // 1: the user has received the card
    QString param;
    QString qr_code;
    QString id_code;
};
// Members are listed by hand for Boost.Describe; a new field left out here stays invisible to code
// that walks the description.
BOOST_DESCRIBE_STRUCT(InformCardDetailsDM, (),
                      (id, cate_id, name, img_url, content, sort, remark, start_time, end_time,
                       p_id, c_id, d_id, address, longitude, latitude, phone, is_collect, param,
                       qr_code, id_code))

// Only `list`; the card detail shows its first element.
struct InformCardDetailsResult {
    QList<InformCardDetailsDM> list;

    // Returns a copy that does not depend on the response's lifetime, or nullopt for an empty
    // list, which callers must test for.
    std::optional<InformCardDetailsDM> firstDetail() const {
        if (list.isEmpty())
            return std::nullopt;
        return list.first();
    }
};
BOOST_DESCRIBE_STRUCT(InformCardDetailsResult, (), (list))

struct InformCardDetailsResponse : BaseResponse {
    InformCardDetailsResult data;
};
BOOST_DESCRIBE_STRUCT(InformCardDetailsResponse, (BaseResponse), (data))
