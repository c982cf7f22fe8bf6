#pragma once

#include "kit/net/QZFileUploadBody.h"

#include <QImage>
#include <QStringList>
#include <functional>

class QObject;

// Uploads images, files or bytes to the service's picture paths and hands back the stored files'
// addresses. Callbacks run on the main thread; a `context` destroyed first drops them.
class ComFileUpload {
public:
    using Success = std::function<void(const QString &url)>;
    using BatchSuccess = std::function<void(const QStringList &urls)>;
    using Failure = std::function<void(const QString &message)>;

    // An empty file name gives the default name.
    static void singleWithData(const QByteArray &data, const QString &fileName, Success success,
                               Failure failure, QObject *context = nullptr);
    // Part i is named fileName[i] when the list is that long, else the default name.
    static void batchWithData(const QList<QByteArray> &data, const QStringList &fileName,
                              BatchSuccess success, Failure failure, QObject *context = nullptr);
    static void singleWithImage(const QImage &image, Success success, Failure failure,
                                QObject *context = nullptr);
    // An image that cannot be encoded is left out.
    static void batchWithImages(const QList<QImage> &images, BatchSuccess success, Failure failure,
                                QObject *context = nullptr);
    static void singleWithFile(const QString &path, Success success, Failure failure,
                               QObject *context = nullptr);
    // A file that cannot be read is left out together with its name.
    static void batchWithFile(const QStringList &paths, BatchSuccess success, Failure failure,
                              QObject *context = nullptr);

    // A bytes part named "file" with the content type "file".
    static QZFileUploadBody createFileBody(const QByteArray &data, const QString &fileName);
    // Milliseconds since 1970 + ".jpg".
    static QString defaultFileName();

    static constexpr int kJpegQuality = 90;
};
