#pragma once

#include "account/BindPhoneViewDelegate.h"
#include "account/WXUserInfo.h"
#include "app/shell/BaseViewController.h"

#include <functional>

class BindPhoneView;

// Links a WeChat identity that has no account yet to a phone number; presented by the login
// screen, which signs in with WeChat again through `bindSuccess`.
class BindPhoneViewController : public BaseViewController, public BindPhoneViewDelegate {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    WXUserInfo wxInfo;
    // Run after a successful binding with the phone number and an empty second value.
    std::function<void(const QString &phone, const QString &)> bindSuccess;

    BindPhoneView *vBindPhone() const { return m_vBindPhone; }
    void onBindEvent(const QString &phone, const QString &code) override;

protected:
    void viewDidLoad() override;

private:
    BindPhoneView *m_vBindPhone = nullptr;
};
