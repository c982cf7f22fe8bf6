#pragma once

#include "kit/net/QZAliOSSInfoDM.h"
#include "platform/services/ObjectStoreClient.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <optional>

using QZAliOSSError = platform::ObjectStoreError;

// Uploads pictures to the object store as JPEG files under "Tovrel/<UUID>.jpg", one after another
// off the main thread. The settings are process-wide: the build-time fallback until the service's
// arrive. Call from the main thread.
class QZAliOSSManager {
public:
    // Exactly one report per batch, on the main thread: the first failure with no addresses, or
    // the public addresses in the batch's order. A `context` destroyed first drops the report.
    using Complete =
        std::function<void(const std::optional<QZAliOSSError> &, const QStringList &addresses)>;

    static void setAliOSSInfo(const QZAliOSSInfoDM &info); // replaces all five settings
    static QZAliOSSInfoDM aliOSSInfo();
    static QZAliOSSInfoDM fallbackInfo(); // the build-time settings

    // An empty batch reports at once, on the caller's thread, the error "image param is nil"
    // with code -10000.
    static void uploadImages(const QList<QImage> &images, Complete complete,
                             QObject *context = nullptr);
    static void uploadImage(const QImage &image, Complete complete, QObject *context = nullptr);

    // "Tovrel/" + a new upper-case UUID + ".jpg".
    static QString objectKey();

    static constexpr qint64 kEmptyBatchCode = -10000;
    static constexpr qint64 kUnencodableImageCode = -10001;
};
