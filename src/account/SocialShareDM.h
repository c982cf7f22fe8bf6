#pragma once

#include <QString>

// One target of the share sheet.
struct SocialShareDM {
    enum ShareType { kWXFriend = 0, kWXTimeline = 1, kQQFriend = 2, kQQZone = 3, kWeibo = 4 };

    QString title;  // the caption under the image
    QString imgNor; // the image's name
    QString imgHlt; // the pressed image's name; empty: none
    bool disable = false;
    int shareType = kWXFriend;
};
