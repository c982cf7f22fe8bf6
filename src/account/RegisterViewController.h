#pragma once

#include "account/AccountViewDelegate.h"
#include "account/PhoneAreaDM.h"
#include "app/shell/BaseViewController.h"

#include <functional>

class AccountView;

// The registration screen, the root of its own modal navigation flow. It sends the
// registration, opens the terms and privacy pages and takes the country chosen in the
// calling-code list. A registration that succeeds closes the flow and runs blockRegister.
class RegisterViewController : public BaseViewController, public AccountViewDelegate {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    // Called with the phone number, the e-mail address and the typed (unhashed) password.
    std::function<void(const QString &phone, const QString &email, const QString &password)>
        blockRegister;

    AccountView *vRegister() const { return m_vRegister; }
    const PhoneAreaDM &areaModel() const { return m_areaModel; }
    void setAreaModel(const PhoneAreaDM &areaModel);

    void onAffirmEvent() override;
    void onAgreementEvent() override;
    void onPrivacyeEvent() override;
    // The back item of the terms and privacy pages: closes the top screen.
    void ationBack();

protected:
    void viewDidLoad() override;
    void createUI() override;

private:
    void presentPage(ui::ViewController *page, const QString &title);

    AccountView *m_vRegister = nullptr;
    PhoneAreaDM m_areaModel;
    bool m_sending = false;
};
