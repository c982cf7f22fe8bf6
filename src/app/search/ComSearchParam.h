#pragma once

#include "kit/net/BasePageParam.h"

// "information/information-category-api/search-all": the result categories of a keyword.
struct ComSearchParam : BasePageParam {
    QString key_word;
    QString is_app; // always "1"
};
BOOST_DESCRIBE_STRUCT(ComSearchParam, (BasePageParam), (key_word, is_app))
