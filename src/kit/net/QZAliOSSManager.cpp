/*
 * Encodes pictures as JPEG and stores them one by one on a worker thread, then reports back
 * through the main queue. The process-wide settings are touched only on the calling thread; each
 * batch carries its own copy to the worker.
 */
#include "kit/net/QZAliOSSManager.h"

#include "BuildSettings.h"
#include "kit/net/QZRequestLog.h"
#include "platform/foundation/MainQueue.h"

#include <QBuffer>
#include <QPointer>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

namespace {

constexpr int kJpegQuality = 100;
const QByteArray kJpegType = "image/jpeg";

// Starts from the build-time values at first use and holds them until setAliOSSInfo replaces the
// whole record.
QZAliOSSInfoDM &settings() {
    static QZAliOSSInfoDM current = QZAliOSSManager::fallbackInfo();
    return current;
}

// Empty bytes stand for every failure: a null picture, a buffer that won't open or a failed
// encode. The upload loop turns them into kUnencodableImageCode.
QByteArray jpegOf(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
        !image.save(&buffer, "JPG", kJpegQuality))
        return {};
    return bytes;
}

} // namespace

QZAliOSSInfoDM QZAliOSSManager::fallbackInfo() {
    QZAliOSSInfoDM info;
    info.bucket = QString::fromUtf8(build::kOssBucket);
    info.hostUrl = QString::fromUtf8(build::kOssHost);
    info.endPoint = QString::fromUtf8(build::kOssEndpoint);
    info.accessKey = QString::fromUtf8(build::kOssAccessKeyId);
    info.secretKey = QString::fromUtf8(build::kOssAccessKeySecret);
    return info;
}

void QZAliOSSManager::setAliOSSInfo(const QZAliOSSInfoDM &info) {
    settings() = info;
}

QZAliOSSInfoDM QZAliOSSManager::aliOSSInfo() {
    return settings();
}

QString QZAliOSSManager::objectKey() {
    return QStringLiteral("Tovrel/") +
           QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".jpg");
}

void QZAliOSSManager::uploadImage(const QImage &image, Complete complete, QObject *context) {
    uploadImages({image}, std::move(complete), context);
}

void QZAliOSSManager::uploadImages(const QList<QImage> &images, Complete complete,
                                   QObject *context) {
    if (images.isEmpty()) {
        complete(QZAliOSSError{QStringLiteral("image param is nil"), kEmptyBatchCode, {}}, {});
        return;
    }
    // The copy keeps one batch on one set of settings, even if new ones arrive while it runs.
    const QZAliOSSInfoDM info = settings();
    // Made and read only on the main thread; the worker merely carries it.
    const auto guard = std::make_shared<QPointer<QObject>>(context);
    // A null guard alone can't tell a context that was never given from one since destroyed. This
    // flag does: without a context the report is always delivered.
    const bool guarded = context != nullptr;
    auto report = [guard, guarded, complete](const std::optional<QZAliOSSError> &error,
                                             const QStringList &addresses) {
        platform::MainQueue::async(nullptr, [=] {
            if (!guarded || *guard)
                complete(error, addresses);
        });
    };

    (void)QtConcurrent::run([images, info, report] {
        const platform::ObjectStoreClient client(info.endPoint, {info.accessKey, info.secretKey});
        QStringList addresses;
        bool reported = false;
        // A failure doesn't stop the batch. If the second of three pictures fails, its error is
        // reported at once, the third is still uploaded, and `reported` holds back a second
        // report.
        for (qsizetype i = 0; i < images.size(); ++i) {
            const QString key = objectKey();
            // Added before the upload is known to succeed, which keeps the batch's order; the list
            // is handed out only if no picture failed.
            addresses.append(info.hostUrl + key);
            const QByteArray jpeg = jpegOf(images.at(i));
            const std::optional<QZAliOSSError> error =
                jpeg.isEmpty() ? QZAliOSSError{QStringLiteral("image encode failed"),
                                               kUnencodableImageCode,
                                               {}}
                               : client.putObject(info.bucket, key, jpeg, kJpegType);
            if (error) {
                qCWarning(lcNet).noquote() << "upload object failed, error:" << error->domain
                                           << error->code << error->description;
                if (!reported)
                    report(error, {});
                reported = true;
                continue;
            }
            qCDebug(lcNet) << "upload object success!";
            // Success can be reported only at the last picture. If that one fails, the error
            // branch has already reported and moved on.
            if (i == images.size() - 1) {
                qCDebug(lcNet) << "upload object finished!";
                if (!reported)
                    report(std::nullopt, addresses);
            }
        }
    });
}
