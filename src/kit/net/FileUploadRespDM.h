#pragma once

#include "kit/net/BaseResponse.h"

// One stored file of the service's picture paths.
struct FileUploadRespDM : BaseResponse {
    QString url;
};
BOOST_DESCRIBE_STRUCT(FileUploadRespDM, (BaseResponse), (url))
