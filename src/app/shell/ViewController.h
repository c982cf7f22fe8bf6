#pragma once

#include "platform/ui/screens/ViewController.h"

// The window's first root, a plain screen that the launch replaces.
class ViewController : public ui::ViewController {
    Q_OBJECT
public:
    using ui::ViewController::ViewController;
};
