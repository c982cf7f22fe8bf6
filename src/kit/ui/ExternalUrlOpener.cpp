/*
 * Hands an address to the opener kept in a function-local static, or to the platform's when that
 * is empty, and returns its result.
 */
#include "kit/ui/ExternalUrlOpener.h"

#include "platform/services/UrlOpener.h"

namespace {
ExternalUrlOpener::Opener &opener() {
    static ExternalUrlOpener::Opener instance;
    return instance;
}
} // namespace

bool ExternalUrlOpener::open(const QUrl &url) {
    if (const Opener &o = opener())
        return o(url);
    return platform::UrlOpener::openUrl(url);
}

void ExternalUrlOpener::setOpener(Opener o) {
    opener() = std::move(o);
}
