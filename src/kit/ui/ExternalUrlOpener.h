#pragma once

#include <QUrl>
#include <functional>

// Opens an address outside the app. The default hands it to the desktop; the app or a test
// may put another opener in its place (an empty one restores the default).
class ExternalUrlOpener {
public:
    using Opener = std::function<bool(const QUrl &)>;

    static bool open(const QUrl &url);
    static void setOpener(Opener opener);
};
