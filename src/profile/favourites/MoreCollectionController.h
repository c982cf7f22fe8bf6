#pragma once

#include "app/shell/BaseViewController.h"

class MoreCollectionController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

protected:
    void viewDidLoad() override;
};
