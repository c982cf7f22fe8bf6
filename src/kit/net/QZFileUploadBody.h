#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QUrl>
#include <memory>

// One part of a multipart upload: bytes, a file or a stream under a form field name.
struct QZFileUploadBody {
    enum DataType : qint64 { kData = 0, kFileURL = 1, kInputStream = 2 };

    qint64 dataType = kData;
    std::shared_ptr<QIODevice> inputStream; // kInputStream
    qint64 lengthStream = 0;                // bytes read from inputStream
    QUrl fileURL;                           // kFileURL: a local file
    QByteArray data;                        // kData
    QString name;
    QString fileName;
    QString mimeType;
};
