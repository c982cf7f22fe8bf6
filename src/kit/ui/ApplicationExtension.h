#pragma once

namespace ui {
class Window;
class ViewController;
} // namespace ui

// The key window and the top-most screen.
class ApplicationExtension {
public:
    static ui::Window *keyWindow();
    static ui::Window *firstWindow();
    static ui::ViewController *topViewController();
    // Tab bar: its selected screen; navigation: its visible screen; else what it presents.
    static ui::ViewController *topVCWithRootVC(ui::ViewController *root);
};
