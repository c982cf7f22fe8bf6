#pragma once

namespace ui {
class ViewController;
}

// Pushes a new screen, animated, onto the navigation stack of the top screen. Takes the
// screen: one that cannot be pushed (no top screen, none outside a stack, a push already
// running) is released, and the answer is false.
class TopScreenPush {
public:
    static bool push(ui::ViewController *vc);
};
