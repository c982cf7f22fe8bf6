#pragma once

#include <QUrl>

// The app's identities with the social apps and the hand-over of the URLs it is opened with.
class SocialThirdController {
public:
    static void registerThird();
    static bool handleOpenURL(const QUrl &url);
};
