/*
 * Turns the new password into a reset request. When the form reports that its checks passed,
 * foregetPwd adds step 1's code and phone, encrypts the password and posts the record; success
 * leads to returnToLogin.
 */
#include "account/ForgetSuccessController.h"

#include "account/AccountFormKit.h"
#include "account/ForgetSuccessView.h"
#include "account/LoginViewController.h"
#include "app/session/AccountManager.h"
#include "platform/ui/screens/Window.h"

namespace {

const QString kResetPath = QStringLiteral("usermember/user-api/reset-password");

} // namespace

void ForgetSuccessController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void ForgetSuccessController::createUI() {
    m_forgetView = new ForgetSuccessView(view());
    m_forgetView->delegate = this;
    AccountFormKit::placeForm(this, m_forgetView);
}

void ForgetSuccessController::foregetPwd() {
    std::optional<AccRegisterParam> param = m_forgetView->accountParam();
    if (!param)
        return;
    param->code = codeStr;
    param->phone = phoneStr;
    // The record holds the password as typed until here; it is replaced before postForm gets the
    // record.
    param->password = AccountManager::passwordEncrypt(param->password);
    AccountFormKit::postForm(this, m_sending, *param, kResetPath,
                             QStringLiteral("密码已找回，请重新登录"), [this] { returnToLogin(); });
}

void ForgetSuccessController::returnToLogin() {
    // Dismissing from the login screen closes the whole stack above it at once; without one in the
    // chain nothing is closed.
    for (ui::ViewController *vc = presentingViewController(); vc;
         vc = vc->presentingViewController()) {
        if (auto *login = qobject_cast<LoginViewController *>(vc)) {
            login->dismissViewController(true);
            return;
        }
    }
}
