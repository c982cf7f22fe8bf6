#pragma once

namespace ui {
class ViewController;
}

// How a screen leaves its stack after a reply: only while it is still the top screen there. A
// screen already leaving (popped, in its back animation, or covered by another) stays put, so a
// late reply never takes a second screen with it.
namespace ScreenPop {

bool isOnTop(const ui::ViewController *screen);
// Pops the screen; false when it is not on top.
bool popSelf(ui::ViewController *screen, bool animated);
// Pops back to the root of the screen's stack; false when it is not on top.
bool popToRootFromSelf(ui::ViewController *screen, bool animated);

} // namespace ScreenPop
