#pragma once

class QWidget;

namespace ui {
class ViewController;
}

// The screen that owns a view, and rounded corners.
class ViewExtension {
public:
    // Walks up from the view's superview to the first screen root view and answers its screen;
    // the view's own screen is never considered.
    static ui::ViewController *viewController(const QWidget *view);
    static void setRoundWithCorner(QWidget *view, double radius);
};
