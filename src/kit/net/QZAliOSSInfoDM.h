#pragma once

#include "platform/model/RecordTraits.h"

// The object-store settings: key pair, bucket, endpoint and public address prefix.
struct QZAliOSSInfoDM {
    QString bucket;
    QString hostUrl; // public address prefix, ending in "/"
    QString endPoint;
    QString accessKey; // key id
    QString secretKey; // key secret: never logged nor stored
};
BOOST_DESCRIBE_STRUCT(QZAliOSSInfoDM, (), (bucket, hostUrl, endPoint, accessKey, secretKey))
