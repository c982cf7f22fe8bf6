#pragma once

#include "platform/model/RecordTraits.h"

#include <QJsonValue>

// One result category of a search. `expense` says where its rows come from: 0 information
// items (listed by `pid` and `seat_id`), 1 consumption cards (listed by `id`).
struct ComSearchDM {
    static constexpr qint64 kInformation = 0;
    static constexpr qint64 kCards = 1;

    QString id;
    QString name;
    QString pid;
    QString sort;
    QString sw;
    QString create_time;
    QString logo_url;
    QString link_name;
    QString link_url;
    QString img_url;
    QString remark;
    QString level;
    QString rgb_code;
    QString show_type;
    QString is_en;
    QString url;
    QString seat_id;
    QString type;
    QString is_app;
    QJsonValue myCate; // kept as the reply gives it
    qint64 expense = 0;
    // Items related to the category (recommended-item records); kept as the reply gives
    // them, nothing shows them.
    QJsonValue informationRealtions;
};
BOOST_DESCRIBE_STRUCT(ComSearchDM, (),
                      (id, name, pid, sort, sw, create_time, logo_url, link_name, link_url, img_url,
                       remark, level, rgb_code, show_type, is_en, url, seat_id, type, is_app,
                       myCate, expense, informationRealtions))
