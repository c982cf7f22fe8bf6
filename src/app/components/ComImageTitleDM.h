#pragma once

#include <QString>
#include <functional>

namespace ui {
class ViewController;
}

// A row with an icon, a title and a right-hand image, and the screen it leads to.
struct ComImageTitleDM {
    std::function<ui::ViewController *()> destVC; // makes the screen a tap opens; empty: none
    QString imgName;                              // the icon's image name
    QString imgDetail;                            // the right-hand image's name
    QString title;
};
