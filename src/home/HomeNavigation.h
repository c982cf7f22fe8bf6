#pragma once

class QWidget;
namespace ui {
class ViewController;
}

// Pushes, animated, a new screen of the home tab. A screen that finds no navigation controller
// to go on is released.
class HomeNavigation {
public:
    // Onto the navigation controller of the top-most screen.
    static void pushOnTop(ui::ViewController *screen);
    // Onto the navigation controller of the screen that shows the view.
    static void pushFromView(const QWidget *view, ui::ViewController *screen);
};
