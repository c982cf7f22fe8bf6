#pragma once

#include "platform/model/RecordTraits.h"

// The stored account record. Signed in means an access token is present.
struct AccountModel {
    QString userName;    // name of the last password login; kept after logout
    QString password;    // password hash of the last password login
    QString accessToken; // session token
    QString phone;       // last number typed into the registration or reset form
    QString uid;
    qint64 is_en = 0; // language flag sent with every request: 1 English, 0 Chinese
    QString phone_code;
};
BOOST_DESCRIBE_STRUCT(AccountModel, (),
                      (userName, password, accessToken, phone, uid, is_en, phone_code))
