#pragma once

#include "platform/model/RecordTraits.h"

// Base of request parameter records: carries the token and language flag stored when it is made.
struct BaseParam {
    QString token = currentToken();
    qint64 is_en = currentLanguageFlag();

    static QString currentToken();
    static qint64 currentLanguageFlag();
};
BOOST_DESCRIBE_STRUCT(BaseParam, (), (token, is_en))
