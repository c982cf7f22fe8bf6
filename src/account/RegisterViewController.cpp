/*
 * Runs the registration screen: it places the form, takes the calling code chosen in the country
 * list, posts the input and reports a completed registration through blockRegister. The agreement
 * and privacy pages are presented over it and closed by their back item.
 */
#include "account/RegisterViewController.h"

#include "account/AccRegisterParam.h"
#include "account/AccountFormKit.h"
#include "account/AccountView.h"
#include "account/AgreementViewController.h"
#include "account/PrivacyController.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/ApplicationExtension.h"
#include "platform/ui/screens/Window.h"

namespace {

const QString kRegisterPath = QStringLiteral("usermember/user-api/register");

} // namespace

void RegisterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void RegisterViewController::createUI() {
    m_vRegister = new AccountView(view());
    m_vRegister->delegate = this;
    AccountFormKit::placeForm(this, m_vRegister);
}

void RegisterViewController::setAreaModel(const PhoneAreaDM &areaModel) {
    m_areaModel = areaModel;
    // Asking for the view loads it, which runs viewDidLoad and createUI, so the form exists even
    // when the area is set before the screen is shown.
    if (!m_vRegister)
        (void)view();
    // The header gets the plus sign and the form's value does not: "86" gives "+86" and "86".
    m_vRegister->setHeaderTitle(QStringLiteral("+") + areaModel.phoneCode);
    m_vRegister->setPhone_code(areaModel.phoneCode);
}

void RegisterViewController::onAffirmEvent() {
    std::optional<AccRegisterParam> param = m_vRegister->accountParam();
    if (!param)
        return;
    // The request carries the encrypted password, while blockRegister gets the typed one, so it is
    // kept before the field is overwritten.
    const QString typed = param->password;
    param->password = AccountManager::passwordEncrypt(typed);
    AccountFormKit::postForm(this, m_sending, *param, kRegisterPath, QStringLiteral("注册成功"),
                             [this, sent = *param, typed] {
                                 // The dismissal releases this screen: nothing of it is used after
                                 // it.
                                 auto done = blockRegister;
                                 dismissViewController(true);
                                 if (done)
                                     done(sent.phone, sent.email, typed);
                             });
}

void RegisterViewController::presentPage(ui::ViewController *page, const QString &title) {
    page->setTitle(title);
    AccountFormKit::presentWithBackItem(page, this, [this] { ationBack(); });
}

void RegisterViewController::onAgreementEvent() {
    presentPage(new AgreementViewController, LocalizedText(QStringLiteral("服务协议")));
}

void RegisterViewController::onPrivacyeEvent() {
    presentPage(new PrivacyController, LocalizedText(QStringLiteral("隐私政策")));
}

// Dismisses whatever is topmost at the time of the tap, which is the presented page while one is
// open.
void RegisterViewController::ationBack() {
    if (ui::ViewController *top = ApplicationExtension::topViewController())
        top->dismissViewController(true);
}
