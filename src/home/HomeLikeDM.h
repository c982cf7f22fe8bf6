/*
 * Holds one recommended item as plain value structs. The nesting runs inwards: an item carries a
 * list of links and each link carries its category, so the inner structs are defined first. Each
 * struct is followed by a Boost.Describe macro naming its members, which lets generic code walk
 * the fields without knowing the type.
 */
#pragma once

#include "app/content/InformListDM.h"
#include "platform/model/RecordTraits.h"

// The category of an item's category link; nothing reads it.
struct HomeLikeInCateResultDM {
    QString id;
    QString name;
    QString seat_id;
    QString pid;
    QString myCate;
};
BOOST_DESCRIBE_STRUCT(HomeLikeInCateResultDM, (), (id, name, seat_id, pid, myCate))

// One category link of an item; nothing reads it.
struct HomeLikeInCateDM {
    QString cate_id;
    QString inid;
    QString id;
    HomeLikeInCateResultDM cate;
};
BOOST_DESCRIBE_STRUCT(HomeLikeInCateDM, (), (cate_id, inid, id, cate))

// One recommended information item.
struct HomeLikeDM {
    QString id;
    QString title;
    QString img_url;
    QString content;
    QString url;
    QString create_time; // "yyyy-MM-dd HH:mm:ss"
    QString status;
    QString type;
    QString sort;
    QString is_top;
    QString comment_num;
    QString read_num;
    QString support_num;
    QString collect_num;
    QString thid;
    QString thid_low;
    QString is_hot;
    QString remark;
    QString update_time;
    QString param;
    QString is_en;
    QString company;
    QString start_time;
    QString end_time;
    QString name;
    QString address;
    QString phone;
    QString fax;
    QString email;
    QString area;
    QString close;
    QString longitude;
    QString latitude;
    QString background;
    QString cash;
    QString p_id;
    QString c_id;
    QString d_id;
    QList<HomeLikeInCateDM> inCate;
    // Integers need the explicit zero, or a default-made item would hold indeterminate values; the
    // QString members start null by themselves.
    qint64 is_read = 0;
    qint64 is_support = 0;
    qint64 is_collect = 0;
    // HomeLikeOptionCell tells null from empty here: a null name hides its tag, an empty one
    // doesn't.
    QString cate_name;
    QString seat_id;

    // The record a detail screen is opened with: the item's `id` and `seat_id`.
    InformListDM detailItem() const {
        // Just these two fields are filled; the rest of the record keeps its defaults.
        InformListDM item;
        item.id = id;
        item.seat_id = seat_id;
        return item;
    }
};
// A field added to the struct must be added here too; left out, it still compiles but is invisible
// to code that works through the description.
BOOST_DESCRIBE_STRUCT(HomeLikeDM, (),
                      (id, title, img_url, content, url, create_time, status, type, sort, is_top,
                       comment_num, read_num, support_num, collect_num, thid, thid_low, is_hot,
                       remark, update_time, param, is_en, company, start_time, end_time, name,
                       address, phone, fax, email, area, close, longitude, latitude, background,
                       cash, p_id, c_id, d_id, inCate, is_read, is_support, is_collect, cate_name,
                       seat_id))
