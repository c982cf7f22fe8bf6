/*
 * Turns images, files or raw bytes into multipart uploads. The image and file variants do their
 * encoding or reading on a background thread, return to the main thread and continue in
 * singleWithData or batchWithData, which build the parts and send the request. Those two also
 * translate the reply into exactly one of the two callbacks. The callbacks are called without a
 * check, so both must be set.
 */
#include "app/components/ComFileUpload.h"

#include "kit/net/FileUploadBatchResp.h"
#include "kit/net/FileUploadResp.h"
#include "kit/net/QZFileUploadReq.h"
#include "kit/net/URLErrorCode.h"
#include "platform/foundation/MainQueue.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

namespace {

const QString kSinglePath = QStringLiteral("base/pic-api/upload");
const QString kBatchPath = QStringLiteral("base/pic-api/uploads");
const QString kBatchPartName = QStringLiteral("file[]");
// Developer texts: nothing in the app calls this component, so no user sees them.
const QString kEncodeFailed = QStringLiteral("image encode failed");
const QString kReadFailed = QStringLiteral("file read failed");

// Empty bytes stand for failure: a null image, a buffer that does not open or an encoder that
// refuses. Callers test for emptiness.
QByteArray jpegOf(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
        !image.save(&buffer, "JPG", ComFileUpload::kJpegQuality))
        return {};
    return bytes;
}

// Keeps an unreadable file (no value) apart from an empty one (a value of zero bytes), which is
// still uploaded.
std::optional<QByteArray> contentsOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Runs `work` on a background thread, then `then` with its result on the main thread while
// `context` (when given) lives. The guard and `then` are only touched on the main thread.
template <class T>
void offMainThread(QObject *context, std::function<T()> work, std::function<void(T)> then) {
    struct Receiver {
        QPointer<QObject> guard;
        // A guard is null both when no context was given and when the context has died. This flag
        // tells the cases apart: the first still delivers the result, the second drops it.
        bool guarded;
        std::function<void(T)> then;
    };
    // Built on the calling thread, while the context is known to be alive, and shared so that the
    // worker hands on a pointer instead of copying the guard and the callback.
    const auto receiver =
        std::make_shared<const Receiver>(Receiver{context, context != nullptr, std::move(then)});
    (void)QtConcurrent::run([work = std::move(work), receiver] {
        T result = work();
        // No context is passed to the queue; whether to deliver is decided inside, on the main
        // thread.
        platform::MainQueue::async(nullptr, [receiver, result] {
            if (!receiver->guarded || receiver->guard)
                receiver->then(result);
        });
    });
}

// Contents and names at matching positions; both are appended together to keep them aligned.
struct Files {
    QList<QByteArray> data;
    QStringList names;
};

} // namespace

QString ComFileUpload::defaultFileName() {
    return QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".jpg");
}

QZFileUploadBody ComFileUpload::createFileBody(const QByteArray &data, const QString &fileName) {
    QZFileUploadBody body;
    body.dataType = QZFileUploadBody::kData;
    body.data = data;
    body.name = QStringLiteral("file");
    body.fileName = fileName;
    body.mimeType = QStringLiteral("file");
    return body;
}

void ComFileUpload::singleWithData(const QByteArray &data, const QString &fileName, Success success,
                                   Failure failure, QObject *context) {
    const QString name = fileName.isEmpty() ? defaultFileName() : fileName;
    QZFileUploadReq::uploadWithParam<FileUploadResp>(
        QZNoParam{}, kSinglePath, {createFileBody(data, name)},
        [success, failure](const std::optional<QZError> &error,
                           const std::optional<FileUploadResp> &response) {
            // Three outcomes: a transport error gives its description, a successful reply the
            // address, and a refused reply the service's message. With neither error nor reply the
            // message is empty.
            if (error)
                failure(URLErrorCode::urlErrorDescribe(*error));
            else if (response && response->success)
                success(response->data.url);
            else
                failure(response ? response->errmsg : QString());
        },
        context);
}

void ComFileUpload::batchWithData(const QList<QByteArray> &data, const QStringList &fileName,
                                  BatchSuccess success, Failure failure, QObject *context) {
    QList<QZFileUploadBody> parts;
    for (qsizetype i = 0; i < data.size(); ++i) {
        // With three parts and two names, parts 0 and 1 take the given names and part 2 the
        // default one. An empty name within the list is used as it is, unlike in singleWithData.
        QZFileUploadBody part =
            createFileBody(data.at(i), i < fileName.size() ? fileName.at(i) : defaultFileName());
        // The batch path gets its parts under one repeated array-style name, which replaces the
        // single-upload name set by createFileBody.
        part.name = kBatchPartName;
        parts.append(part);
    }
    QZFileUploadReq::uploadWithParam<FileUploadBatchResp>(
        QZNoParam{}, kBatchPath, parts,
        [success, failure](const std::optional<QZError> &error,
                           const std::optional<FileUploadBatchResp> &response) {
            if (error) {
                failure(URLErrorCode::urlErrorDescribe(*error));
            } else if (response && response->success) {
                QStringList urls;
                for (const FileUploadRespDM &file : response->data) {
                    // Files without an address are skipped, so the list can be shorter than the
                    // parts sent and its positions need not match theirs.
                    if (!file.url.isEmpty())
                        urls.append(file.url);
                }
                success(urls);
            } else {
                failure(response ? response->errmsg : QString());
            }
        },
        context);
}

void ComFileUpload::singleWithImage(const QImage &image, Success success, Failure failure,
                                    QObject *context) {
    // The continuation runs later, so it holds a guarded pointer to the context. It is passed on
    // to the upload, which then drops its own callbacks if the context goes during the request.
    QPointer<QObject> receiver(context);
    offMainThread<QByteArray>(
        context, [image] { return jpegOf(image); },
        [=](const QByteArray &jpeg) {
            // Only the single upload reports an encoding failure; the batch variant leaves such
            // images out and goes on.
            if (jpeg.isEmpty())
                failure(kEncodeFailed);
            else
                singleWithData(jpeg, {}, success, failure, receiver);
        });
}

void ComFileUpload::batchWithImages(const QList<QImage> &images, BatchSuccess success,
                                    Failure failure, QObject *context) {
    QPointer<QObject> receiver(context);
    offMainThread<QList<QByteArray>>(
        context,
        [images] {
            QList<QByteArray> encoded;
            for (const QImage &image : images) {
                const QByteArray jpeg = jpegOf(image);
                if (!jpeg.isEmpty())
                    encoded.append(jpeg);
            }
            return encoded;
        },
        [=](const QList<QByteArray> &encoded) {
            // No names are given, so every part gets the default name.
            batchWithData(encoded, {}, success, failure, receiver);
        });
}

void ComFileUpload::singleWithFile(const QString &path, Success success, Failure failure,
                                   QObject *context) {
    QPointer<QObject> receiver(context);
    offMainThread<std::optional<QByteArray>>(
        context, [path] { return contentsOf(path); },
        [=](const std::optional<QByteArray> &contents) {
            if (!contents)
                failure(kReadFailed);
            else
                singleWithData(*contents, QFileInfo(path).fileName(), success, failure, receiver);
        });
}

void ComFileUpload::batchWithFile(const QStringList &paths, BatchSuccess success, Failure failure,
                                  QObject *context) {
    QPointer<QObject> receiver(context);
    offMainThread<Files>(
        context,
        [paths] {
            Files files;
            for (const QString &path : paths) {
                // Name and contents are added only after a successful read. For files a, b and c
                // with b unreadable, the lists hold a and c, each still beside its own name.
                if (const std::optional<QByteArray> contents = contentsOf(path)) {
                    files.data.append(*contents);
                    files.names.append(QFileInfo(path).fileName());
                }
            }
            return files;
        },
        [=](const Files &files) {
            batchWithData(files.data, files.names, success, failure, receiver);
        });
}
