#pragma once

class QWidget;
namespace ui {
class ViewController;
}

// Pushes, animated, a new screen onto the navigation controller of the screen that shows a
// view. A screen that finds no navigation controller to go on is released.
class HomeNavigation {
public:
    static void pushFromView(const QWidget *view, ui::ViewController *screen);
};
