#pragma once

#include "account/ForgetSuccessViewDelegate.h"
#include "app/shell/BaseViewController.h"

class ForgetSuccessView;

// Step 2 of the password reset, presented over step 1 in its own navigation flow. It sends the
// reset with step 1's phone and code; a reset that succeeds closes both steps, back to the
// login screen.
class ForgetSuccessController : public BaseViewController, public ForgetSuccessViewDelegate {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    QString phoneStr;
    QString codeStr;

    ForgetSuccessView *forgetView() const { return m_forgetView; }
    void foregetPwd() override;

protected:
    void viewDidLoad() override;
    void createUI() override;

private:
    void returnToLogin();

    ForgetSuccessView *m_forgetView = nullptr;
    bool m_sending = false;
};
