#pragma once

#include <QString>
#include <functional>

namespace ui {
class ViewController;
}

// A titled entry with an image, and the screen it leads to.
struct ComTitleImageDM {
    std::function<ui::ViewController *()> destVC; // makes the screen a tap opens; empty: none
    QString imgName;
    QString title;
};
