#pragma once

#include "app/content/BannerAdDM.h"

namespace ui {
class ViewController;
}

// What a tap on a banner opens, by its `show_type`: 2 a web page at `param` (http and https
// addresses only), 3 the article detail, 4 the card detail in browsing mode, 5 a page of the
// banner's HTML `content` titled with its `name`; anything else nothing.
class BannerRouter {
public:
    // Pushes the screen for the banner at `index` of the list the carousel was given onto the
    // navigation stack of the top screen.
    static void didSelectItemAtIndex(const QList<BannerAdDM> &banners, qint64 index);
    // The new screen for a banner, or none.
    static ui::ViewController *targetFor(const BannerAdDM &banner);
};
