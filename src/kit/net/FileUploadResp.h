#pragma once

#include "kit/net/FileUploadRespDM.h"

// The reply of a single upload ("base/pic-api/upload").
struct FileUploadResp : BaseResponse {
    FileUploadRespDM data;
};
BOOST_DESCRIBE_STRUCT(FileUploadResp, (BaseResponse), (data))
