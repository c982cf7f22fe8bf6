#pragma once

#include "platform/net/HttpClient.h"

#include <QMap>

// Method codes of a request description.
enum QZRequestMethod : int {
    kQZMethodGet = 0,
    kQZMethodPost = 1,
    kQZMethodHead = 2,
    kQZMethodPut = 3,
    kQZMethodDelete = 4,
    kQZMethodPatch = 5,
};

// Request body formats: 0 form fields, 1 JSON, 2 property list; any other keeps the form.
enum QZRequestFormat : int { kQZFormatForm = 0, kQZFormatJson = 1, kQZFormatPlist = 2 };

// Reply formats: 0 raw bytes, 1 JSON, 2 XML, 3 property list, 4 image; any other means JSON.
enum QZResponseFormat : int {
    kQZResponseRaw = 0,
    kQZResponseJson = 1,
    kQZResponseXml = 2,
    kQZResponsePlist = 3,
    kQZResponseImage = 4,
};

// What a description's hooks said for one call.
struct QZRequestSpec {
    QString host;
    QString path;
    int method = kQZMethodPost;
    int requestFormat = kQZFormatForm;
    int responseFormat = kQZResponseRaw;
    double timeoutSeconds = 10.0;
    QMap<QByteArray, QByteArray> headers;
    QList<platform::MultipartPart> uploadParts;
};
