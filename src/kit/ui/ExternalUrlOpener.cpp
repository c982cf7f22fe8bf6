#include "kit/ui/ExternalUrlOpener.h"

#include <QDesktopServices>

namespace {
ExternalUrlOpener::Opener &opener() {
    static ExternalUrlOpener::Opener instance;
    return instance;
}
} // namespace

bool ExternalUrlOpener::open(const QUrl &url) {
    if (const Opener &o = opener())
        return o(url);
    return QDesktopServices::openUrl(url);
}

void ExternalUrlOpener::setOpener(Opener o) {
    opener() = std::move(o);
}
