/*
 * Carries a list of strings as its single request field.
 */
#pragma once

#include "platform/model/RecordTraits.h"

struct FileUploadParam {
    QList<QString> name;
};
BOOST_DESCRIBE_STRUCT(FileUploadParam, (), (name))
