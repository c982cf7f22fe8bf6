#pragma once

#include "app/shell/BaseViewController.h"

class MoreUserHelpController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

protected:
    void viewDidLoad() override;
};
