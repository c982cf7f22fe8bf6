#pragma once

#include "app/shell/BaseViewController.h"

class MoreUserAgreeementController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

protected:
    void viewDidLoad() override;
};
