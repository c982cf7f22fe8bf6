#pragma once

#include <QUrl>
#include <functional>

// Opens an address outside the app through the platform's opener; a test may put another
// opener in its place (an empty one restores the platform's).
class ExternalUrlOpener {
public:
    using Opener = std::function<bool(const QUrl &)>;

    static bool open(const QUrl &url);
    static void setOpener(Opener opener);
};
