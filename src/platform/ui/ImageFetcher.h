#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>
#include <functional>

namespace ui {

// Loads pictures by address for image views: network addresses through HTTP with a memory
// cache, "qrc:" and "file:" addresses from disk. The answer comes on the main thread, never
// inside fetch, and is dropped when context is gone; a failure answers a null image.
class ImageFetcher {
public:
    virtual ~ImageFetcher() = default;
    virtual void fetch(const QUrl &url, QObject *context,
                       std::function<void(const QImage &)> done) = 0;

    static ImageFetcher &shared();
    // nullptr restores the default fetcher; the caller keeps ownership.
    static void setShared(ImageFetcher *fetcher);
};

} // namespace ui
