#pragma once

#include "kit/net/FileUploadRespDM.h"

// The reply of a batch upload ("base/pic-api/uploads").
struct FileUploadBatchResp : BaseResponse {
    QList<FileUploadRespDM> data;
};
BOOST_DESCRIBE_STRUCT(FileUploadBatchResp, (BaseResponse), (data))
