#pragma once

#include "platform/model/RecordTraits.h"

#include <QJsonValue>

// The signed-in user's profile, the `data` of "usermember/user-api/view". The objects under
// `countries`, `manager` and `company` are of kinds the app does not define; they are held as
// they came.
struct MorePersonalDM {
    QString head_url;
    QString nickname;
    QString phone;
    QString uid;
    QString create_time;
    QString sex;
    QString address;
    QString sign_name;
    QJsonValue countries;
    QString is_bindqq;
    QString is_bindweibo;
    QString is_bindemail;
    QString is_bindwechat;
    QString is_bindphone;
    QJsonValue manager;
    QString id;
    QString accid;
    QString email;
    QString signatrue;
    QString age;
    QString type;
    QString com_name;
    QString img_url;
    QString birthday;
    qint64 level = 0;
    qint64 apply_level = 0;
    qint64 auth_type = 0;
    qint64 role = 0;
    QJsonValue company;
};
BOOST_DESCRIBE_STRUCT(MorePersonalDM, (),
                      (head_url, nickname, phone, uid, create_time, sex, address, sign_name,
                       countries, is_bindqq, is_bindweibo, is_bindemail, is_bindwechat,
                       is_bindphone, manager, id, accid, email, signatrue, age, type, com_name,
                       img_url, birthday, level, apply_level, auth_type, role, company))
