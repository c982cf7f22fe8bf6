#pragma once

#include "platform/model/RecordTraits.h"

// Base of every reply record; each derived record adds its `data`.
struct BaseResponse {
    QString errmsg;
    qint64 errcode = 0;
    bool success = false;

    // Assigning errcode decides success.
    void setErrcode(qint64 code) {
        errcode = code;
        success = code == 0;
    }
    void fieldAssigned(std::string_view field) {
        if (field == "errcode")
            success = errcode == 0;
    }

    static constexpr qint64 kSessionExpired = 10000;
    static constexpr qint64 kSignedOutElsewhere = 1200;
};
BOOST_DESCRIBE_STRUCT(BaseResponse, (), (errmsg, errcode, success))
