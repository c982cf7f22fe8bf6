#pragma once

#include "kit/ui/QZNavigationController.h"

// The navigation controller of every tab and of the modal flows.
class CustomNavigationController : public QZNavigationController {
    Q_OBJECT
public:
    using QZNavigationController::QZNavigationController;
};
