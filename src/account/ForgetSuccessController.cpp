#include "account/ForgetSuccessController.h"

#include "account/ForgetSuccessView.h"
#include "account/LoginViewController.h"
#include "app/session/AccountManager.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/ResponseToast.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/HUDProgress.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Window.h"

#include <QPointer>

namespace {

constexpr int kFormTop = 10;
const QString kResetPath = QStringLiteral("usermember/user-api/reset-password");

} // namespace

void ForgetSuccessController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::rgb(242, 242, 242));
    createUI();
}

void ForgetSuccessController::createUI() {
    ui::View *root = view();
    m_forgetView = new ForgetSuccessView(root);
    m_forgetView->setBackgroundColor(Qt::white);
    m_forgetView->delegate = this;
    ui::AnchorLayout::make(m_forgetView, [root](ui::ConstraintMaker &make) {
        make.top().equalTo(root).offset(kFormTop);
        make.left().right().bottom().equalTo(root);
    });
}

void ForgetSuccessController::foregetPwd() {
    std::optional<AccRegisterParam> param = m_forgetView->accountParam();
    if (!param || m_sending)
        return;
    m_sending = true;
    HUDProgress::showIndicatorWithText(view(), QString());
    param->code = codeStr;
    param->phone = phoneStr;
    param->password = AccountManager::passwordEncrypt(param->password);
    QPointer<ForgetSuccessController> self(this);
    QZApiRequest::postWithParam<BaseResponse>(
        *param, kResetPath,
        [self](const std::optional<QZError> &error, const std::optional<BaseResponse> &reply) {
            if (!self)
                return;
            self->m_sending = false;
            if (!ResponseToast::handle(self->view(), error, reply))
                return;
            HUDProgress::dismissHUD(self->view());
            HUDProgress::showToastText(ApplicationExtension::keyWindow(),
                                       QStringLiteral("密码已找回，请重新登录"));
            self->returnToLogin();
        },
        this);
}

void ForgetSuccessController::returnToLogin() {
    for (ui::ViewController *vc = presentingViewController(); vc;
         vc = vc->presentingViewController()) {
        if (auto *login = qobject_cast<LoginViewController *>(vc)) {
            login->dismissViewController(true);
            return;
        }
    }
}
