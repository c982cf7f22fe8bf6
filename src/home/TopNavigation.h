#pragma once

namespace ui {
class ViewController;
}

// Pushes onto the navigation stack of the top-most screen, animated. A screen that finds no
// stack is released; false then.
class TopNavigation {
public:
    static bool push(ui::ViewController *vc);
};
