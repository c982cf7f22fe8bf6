#pragma once

#include "account/AccountViewDelegate.h"
#include "app/shell/BaseViewController.h"

class ForgetCodeView;

// Step 1 of the password reset, the root of its own modal navigation flow.
class ForgetViewController : public BaseViewController, public AccountViewDelegate {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    ForgetCodeView *codeView() const { return m_codeView; }

protected:
    void viewDidLoad() override;
    void createUI() override;

private:
    ForgetCodeView *m_codeView = nullptr;
};
