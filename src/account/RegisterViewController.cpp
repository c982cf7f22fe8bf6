#include "account/RegisterViewController.h"

#include "account/AccRegisterParam.h"
#include "account/AccountView.h"
#include "account/AgreementViewController.h"
#include "account/PrivacyController.h"
#include "app/session/AccountManager.h"
#include "app/shell/CustomNavigationController.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/ResponseToast.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/NavigationItemMargin.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Window.h"

#include <QPointer>

namespace {

constexpr int kFormTop = 10;
constexpr double kBackItemSpace = -2;
const QString kRegisterPath = QStringLiteral("usermember/user-api/register");

} // namespace

void RegisterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::rgb(242, 242, 242));
    createUI();
}

void RegisterViewController::createUI() {
    ui::View *root = view();
    m_vRegister = new AccountView(root);
    m_vRegister->delegate = this;
    m_vRegister->setBackgroundColor(Qt::white);
    ui::AnchorLayout::make(m_vRegister, [root](ui::ConstraintMaker &make) {
        make.top().equalTo(root).offset(kFormTop);
        make.left().right().bottom().equalTo(root);
    });
}

void RegisterViewController::setAreaModel(const PhoneAreaDM &areaModel) {
    m_areaModel = areaModel;
    if (!m_vRegister)
        (void)view();
    m_vRegister->setHeaderTitle(QStringLiteral("+") + areaModel.phoneCode);
    m_vRegister->setPhone_code(areaModel.phoneCode);
}

void RegisterViewController::onAffirmEvent() {
    std::optional<AccRegisterParam> param = m_vRegister->accountParam();
    if (!param || m_sending)
        return;
    m_sending = true;
    HUDProgress::showIndicatorWithText(view(), QString());
    const QString typed = param->password;
    param->password = AccountManager::passwordEncrypt(typed);
    QPointer<RegisterViewController> self(this);
    QZApiRequest::postWithParam<BaseResponse>(
        *param, kRegisterPath,
        [self, sent = *param, typed](const std::optional<QZError> &error,
                                     const std::optional<BaseResponse> &reply) {
            if (!self)
                return;
            self->m_sending = false;
            if (!ResponseToast::handle(self->view(), error, reply))
                return;
            HUDProgress::dismissHUD(self->view());
            HUDProgress::showToastText(ApplicationExtension::keyWindow(),
                                       QStringLiteral("注册成功"));
            // The completion may outlive this screen, which the dismissal releases.
            auto done = self->blockRegister;
            self->dismissViewController(true);
            if (done)
                done(sent.phone, sent.email, typed);
        },
        this);
}

void RegisterViewController::presentPage(ui::ViewController *page, const QString &title) {
    page->setTitle(title);
    NavigationItemMargin::setLeftBarButtonItem(
        page->navigationItem(),
        UIKitFactory::itemWithImage(QStringLiteral("all_return"), QStringLiteral("all_return"),
                                    this, [this] { ationBack(); }),
        kBackItemSpace);
    auto *navigation = new CustomNavigationController(page);
    if (ui::ViewController *top = ApplicationExtension::topViewController())
        top->presentViewController(navigation, true);
    else
        navigation->deleteLater();
}

void RegisterViewController::onAgreementEvent() {
    presentPage(new AgreementViewController, LocalizedText(QStringLiteral("服务协议")));
}

void RegisterViewController::onPrivacyeEvent() {
    presentPage(new PrivacyController, LocalizedText(QStringLiteral("隐私政策")));
}

void RegisterViewController::ationBack() {
    if (ui::ViewController *top = ApplicationExtension::topViewController())
        top->dismissViewController(true);
}
